/*
 * Each operation first has PathOf turn the name into a checked, resolved path and stops if that
 * comes back empty. The binary and text variants share one Save and one Load, both of which work
 * on raw bytes, so line endings are stored as given. Failures come back as false, with the reason
 * logged through Refuse.
 */
#include "services/FileHelper.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"
#include "services/PathHelper.h"

namespace fs = std::filesystem;

namespace {

bool Refuse(const std::string& fileName, const std::string& why) {
  engine::Log::Error("FileHelper: '" + fileName + "' " + why);
  return false;
}

// An empty path needs no message here, because PathOf has already logged why.
bool Save(const std::string& fileName, const char* data, std::size_t size) {
  const std::string path = FileHelper::PathOf(fileName);
  if (path.empty()) return false;
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (ec) return Refuse(fileName, "cannot be saved: " + ec.message());
  // Built from the final path, so both names lie in the same folder and the rename does not have
  // to move data between volumes.
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    // Flushed before the check, so that an error in writing out buffered bytes is noticed while
    // the old file is still untouched.
    out.flush();
    if (!out) {
      out.close();
      fs::remove(part, ec);
      return Refuse(fileName, "cannot be saved: writing failed");
    }
  }
  // The inner block has closed the stream by now; some platforms refuse to rename a file that is
  // still open.
  fs::rename(part, path, ec);
  if (ec) {
    fs::remove(part, ec);
    return Refuse(fileName, "cannot be saved: " + ec.message());
  }
  return true;
}

bool Load(const std::string& fileName, std::string& out) {
  const std::string path = FileHelper::PathOf(fileName);
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return Refuse(fileName, "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  // Only the input stream is tested: an empty file sets the fail flag on the text stream, yet
  // counts as a successful load of "". The caller's string is left alone on failure.
  if (in.bad()) return Refuse(fileName, "cannot be read");
  out = text.str();
  return true;
}

}  // namespace

std::string FileHelper::PathOf(const std::string& fileName) {
  if (fileName.empty() || !engine::StaysInside(fileName)) {
    Refuse(fileName, "is not a path inside the data folder");
    return "";
  }
  // A link inside the folder may still point out of it: compare where the path really leads.
  std::error_code ec;
  // The weak form resolves the part that exists and appends the rest, so a file that has yet to be
  // saved gets a path too.
  const fs::path root = fs::weakly_canonical(engine::Engine::Current().dataDir(), ec);
  const fs::path real = fs::weakly_canonical(PathHelper::GetLocalPath(fileName), ec);
  if (ec) {
    Refuse(fileName, "cannot be resolved: " + ec.message());
    return "";
  }
  // Compared folder by folder, not as text: with root /data/game, the path /data/game2/x fails at
  // "game2" although it begins with the same letters. The root itself, as from ".", is refused as
  // well.
  auto mismatch = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  if (mismatch.first != root.end() || real == root) {
    Refuse(fileName, "leads out of the data folder");
    return "";
  }
  return real.string();
}

bool FileHelper::SaveBinary(const std::string& fileName, const std::vector<uint8_t>& bytes) {
  return Save(fileName, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool FileHelper::LoadBinary(const std::string& fileName, std::vector<uint8_t>& bytes) {
  std::string data;
  if (!Load(fileName, data)) return false;
  bytes.assign(data.begin(), data.end());
  return true;
}

bool FileHelper::SaveText(const std::string& fileName, const std::string& text) {
  return Save(fileName, text.data(), text.size());
}

bool FileHelper::LoadText(const std::string& fileName, std::string& text) { return Load(fileName, text); }

bool FileHelper::Exists(const std::string& fileName) {
  const std::string path = PathOf(fileName);
  std::error_code ec;
  // A folder of that name counts as absent, and so does a path whose state cannot be read.
  return !path.empty() && fs::is_regular_file(path, ec);
}
