// Opens a link in the system's browser or mail program. Only well-formed http, https and mailto
// links are passed on, so content or remote text can never make it open a local file or start
// another program. Tests replace the launcher with a recorder.
#pragma once

#include <functional>
#include <string>

class UrlOpener {
 public:
  using Launcher = std::function<bool(const std::string& url)>;

  // False (with one log line) for a rejected link or when it could not be handed on.
  static bool Open(const std::string& url);
  static bool IsAllowed(const std::string& url);
  // Replaces what hands accepted links on (default: xdg-open); empty restores it. Returns the old one.
  static Launcher SetLauncher(Launcher launcher);
};
