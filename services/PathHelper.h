// Where files of the game live: the player's data folder, the temporary folder, and file URLs.
#pragma once

#include <string>

class PathHelper {
 public:
  static std::string GetLocalPath(const std::string& fileName);
  static std::string GetTempPath(const std::string& fileName);
  static std::string loadUrl(const std::string& path) { return "file://" + path; }
  // The packaged content as a URL, in the form an Android package names its assets.
  static std::string StreamingURL();
};
