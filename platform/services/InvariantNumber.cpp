/*
 * Converts numbers with the charconv functions, which ignore the locale. Both parsers trim first
 * and then demand that the whole remaining text is used.
 */
#include "platform/services/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

std::string InvariantNumber::Format(double value) {
  // NaN and the infinities have no plain number text, so they are written as zero.
  if (!std::isfinite(value)) return "0";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

static std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars takes no leading plus sign, so " +5 " is cut down to "5" here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

bool InvariantNumber::ParseDouble(std::string_view text, double& out) {
  text = Trim(text);
  if (text.empty()) return false;
  double value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool InvariantNumber::ParseInt64(std::string_view text, int64_t& out) {
  text = Trim(text);
  if (text.empty()) return false;
  int64_t value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters, as in "12abc", and values beyond int64_t both fail, before out is
  // touched.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  out = value;
  return true;
}

}  // namespace engine
