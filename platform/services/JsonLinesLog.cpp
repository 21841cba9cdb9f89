/*
 * Appends one JSON object per line to a file that is opened and closed within each call.
 */
#include "platform/services/JsonLinesLog.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/Log.h"
#include "platform/prefs/Clock.h"

namespace engine {

JsonLinesLog::JsonLinesLog(const std::string& dataDir, const std::string& fileName) {
  // If either part is empty, path_ stays empty, and that makes Append do nothing.
  if (!dataDir.empty() && !fileName.empty()) path_ = (std::filesystem::path(dataDir) / fileName).string();
}

void JsonLinesLog::Append(const Value& object) const {
  if (path_.empty()) return;
  Value line = Value::MakeObject();
  line.Set("time", Value(Clock::Now().ToText()));
  for (const auto& [key, value] : object.Members()) line.Set(key, value);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  // Binary mode keeps the line end a single '\n' on every platform.
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  if (!out) {
    Log::Warning("JsonLinesLog: cannot write " + path_);
    return;
  }
  out << DumpJson(line) << '\n';
}

}  // namespace engine
