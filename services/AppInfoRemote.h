// The newest store versions, from remote configuration.
#pragma once

#include <string>

#include "platform/prefs/RecordJson.h"

// Holds one version text per platform, each "1.0.0" until a record supplies another; the quoted
// names are the record's keys.
struct AppInfoRemote {
  std::string AndroidVersion = "1.0.0";
  std::string IOSVersion = "1.0.0";

  static void Describe(engine::RecordFields<AppInfoRemote>& f) {
    f.Field("AndroidVersion", &AppInfoRemote::AndroidVersion).Field("IOSVersion", &AppInfoRemote::IOSVersion);
  }
};
