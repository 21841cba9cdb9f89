// One shared text buffer for building labels without a fresh string each time. Main thread
// only, and a label must be taken (GetString) before anyone else uses the buffer.
#pragma once

#include <string>

class StringBuilderSpecialist {
 public:
  static std::string& stringbuilder();
  static void Clear();
  static void Set(const std::string& text);
  static void Set(int number);
  static std::string GetString();
  static std::string SetAndGet(const std::string& text);
};
