// The settings of the platform service stand-ins (SDK keys, ad unit ids, fill and latency, the
// remote configuration server): "services.json" in the data folder, else the game's
// content/config/services.json. Keys are dotted paths ("ads.sdkKey"). Values are read when a
// service starts, so a test writes the file before the first use.
#pragma once

#include <string>

#include "platform/engine/Value.h"

namespace engine {

class ServiceSettings {
 public:
  // Reads the settings for the current engine (data folder first, then content).
  static ServiceSettings Load();

  std::string GetString(const std::string& path, const std::string& fallback = {}) const;
  double GetNumber(const std::string& path, double fallback = 0) const;
  bool GetBool(const std::string& path, bool fallback = false) const;
  bool Has(const std::string& path) const { return Find(path) != nullptr; }
  // Where the settings came from (empty when neither file exists).
  const std::string& source() const { return source_; }

 private:
  const Value* Find(const std::string& path) const;
  Value root_;
  std::string source_;
};

}  // namespace engine
