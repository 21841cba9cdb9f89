// What the game knows about itself and the device it runs on: identifier, product name,
// version, device model and whether it is online. Tests (and ports) replace the values with their own.
#pragma once

#include <string>

struct ApplicationInfo {
  std::string identifier;
  std::string productName;
  std::string version;
  std::string deviceModel;
  // The device reports a network connection (what rewarded videos need before they are asked for).
  bool internetReachable = true;

  static const ApplicationInfo& Current();
  // Replaces the values; an empty `identifier` restores the built-in ones.
  static void Override(ApplicationInfo info);
};
