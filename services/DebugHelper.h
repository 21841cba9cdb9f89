// Log lines at the three levels of the engine log.
#pragma once

#include <string>

class DebugHelper {
 public:
  static void Debug(const std::string& text);
  static void Warning(const std::string& text);
  static void Error(const std::string& text);
};
