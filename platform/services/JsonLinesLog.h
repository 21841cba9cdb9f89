// An append-only log of one JSON object per line in the data folder: what the analytics,
// attribution and social stand-ins "sent". Opened per write, so a crash loses at most one line.
#pragma once

#include <string>

#include "platform/engine/Value.h"

namespace engine {

class JsonLinesLog {
 public:
  JsonLinesLog() = default;
  // `fileName` is relative to the engine's data folder; an empty data folder disables writing.
  JsonLinesLog(const std::string& dataDir, const std::string& fileName);
  // Adds "time" (the device clock) in front of the object's members.
  void Append(const Value& object) const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace engine
