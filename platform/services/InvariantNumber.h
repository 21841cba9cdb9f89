// Numbers to and from text the same way on every device: a dot for the decimal point and no
// grouping, whatever the user's locale, because these texts travel to servers and files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class InvariantNumber {
 public:
  // The shortest text that reads back as the same double ("3.1437", "95", "0.0125").
  static std::string Format(double value);
  // Whole text must be a number; false leaves `out` unchanged.
  static bool ParseDouble(std::string_view text, double& out);
  static bool ParseInt64(std::string_view text, int64_t& out);
};

}  // namespace engine
