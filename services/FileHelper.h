// Binary and text files of the game in the player's data folder. A file name is a relative path
// inside that folder ("cache/avatar.png"); a name that would lead out of it (absolute, with a
// ".." part, or through a link that points elsewhere) is refused with a log line. Saving
// replaces the file whole: it is written beside it and renamed over it, so a crash leaves the
// old file or the new one, never half of one. Missing folders are made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FileHelper {
 public:
  static bool SaveBinary(const std::string& fileName, const std::vector<uint8_t>& bytes);
  static bool LoadBinary(const std::string& fileName, std::vector<uint8_t>& bytes);
  static bool SaveText(const std::string& fileName, const std::string& text);
  static bool LoadText(const std::string& fileName, std::string& text);
  static bool Exists(const std::string& fileName);

  // The file's full path, or "" (logged) when the name leads out of the data folder.
  static std::string PathOf(const std::string& fileName);
};
