/*
 * Reads one JSON document into a tree and answers typed lookups in it by dotted path. Load picks
 * the source and parses it once, and the getters then all go through Find. A missing, unreadable
 * or malformed document leaves the tree without settings, so callers get their fallbacks.
 */
#include "platform/services/ServiceSettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace engine {

namespace {
bool ReadFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}
}  // namespace

ServiceSettings ServiceSettings::Load() {
  ServiceSettings settings;
  std::string text;
  std::string source;
  if (Engine::HasCurrent()) {
    const std::string& dataDir = Engine::Current().dataDir();
    std::filesystem::path local = std::filesystem::path(dataDir) / "services.json";
    // The first file that can be read wins outright and the two are not merged. A local file with
    // broken JSON gives defaults, not the content's copy.
    if (!dataDir.empty() && ReadFile(local, text)) {
      source = local.string();
    } else if (Content::ReadText("config/services.json", text)) {
      source = Content::PathOf("config/services.json");
    }
  }
  if (source.empty()) return settings;
  std::string error;
  Value root;
  if (!ParseJson(text, root, &error) || !root.IsObject()) {
    Log::Error("ServiceSettings: " + source + " is not a JSON object (" + (error.empty() ? "wrong kind" : error) +
               "); the services use their defaults");
    return settings;
  }
  settings.root_ = std::move(root);
  settings.source_ = source;
  return settings;
}

// Walks one object level per dot: "ads.sdkKey" looks up "ads" in the root, then "sdkKey" in the
// result. A step into something that is not an object ends the walk with null.
const Value* ServiceSettings::Find(const std::string& path) const {
  const Value* node = &root_;
  size_t start = 0;
  while (node && start <= path.size()) {
    size_t dot = path.find('.', start);
    std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    node = node->IsObject() ? node->Find(part) : nullptr;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return node;
}

// A value of another kind counts as absent, so a number stored under the path returns the
// fallback.
std::string ServiceSettings::GetString(const std::string& path, const std::string& fallback) const {
  const Value* v = Find(path);
  return v && v->IsString() ? v->AsString() : fallback;
}

double ServiceSettings::GetNumber(const std::string& path, double fallback) const {
  const Value* v = Find(path);
  return v && v->IsNumber() ? v->AsNumber() : fallback;
}

bool ServiceSettings::GetBool(const std::string& path, bool fallback) const {
  const Value* v = Find(path);
  return v && v->IsBool() ? v->AsBool() : fallback;
}

}  // namespace engine
