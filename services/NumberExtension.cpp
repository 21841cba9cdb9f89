#include "services/NumberExtension.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

std::string Grouped(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  int lead = static_cast<int>(digits.size() % 3);
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (static_cast<int>(i) - lead) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

// value / divisor with at most `decimals` decimals, rounded half away from zero. The quotient of
// an int by a power of ten is an exact decimal, so integer arithmetic gives the digits a decimal
// formatter reads from the double quotient, without its binary rounding errors (1.005 stays a tie).
std::string Shortened(int64_t value, int64_t divisor, int decimals, const char* suffix) {
  int64_t scale = decimals == 2 ? 100 : 10;
  int64_t step = divisor / scale;  // the value of one last decimal
  int64_t units = (value + step / 2) / step;  // value is positive here
  int64_t whole = units / scale;
  int64_t frac = units % scale;
  std::string text = std::to_string(whole);
  if (frac != 0) {
    std::string f = std::to_string(frac);
    f.insert(0, static_cast<size_t>(decimals) - f.size(), '0');
    while (!f.empty() && f.back() == '0') f.pop_back();
    text += "." + f;
  }
  return text + suffix;
}

}  // namespace

std::string NumberExtension::FormatNumber(int value) {
  const int64_t v = value;
  if (v >= 1'000'000'000) return Shortened(v, 1'000'000'000, 2, "B");
  if (v >= 100'000'000) return Shortened(v, 1'000'000, 1, "M");
  if (v >= 1'000'000) return Shortened(v, 1'000'000, 2, "M");
  if (v >= 100'000) return Shortened(v, 1'000, 1, "K");
  if (v >= 1'000) return Shortened(v, 1'000, 2, "K");
  return Grouped(v);
}

std::string NumberExtension::FormatTimer(float seconds) {
  // Out-of-range values would make the integer conversion undefined; clamp them instead, to
  // 2^24 minutes: the most whole minutes a float holds exactly, so the clamped text is exact too.
  constexpr float kLimit = 60.0f * 16777216.0f;
  if (std::isnan(seconds)) seconds = 0;
  seconds = std::fmax(-kLimit, std::fmin(kLimit, seconds));
  int64_t minutes = static_cast<int64_t>(std::floor(seconds / 60.0f));
  int64_t rest = static_cast<int64_t>(std::floor(seconds - static_cast<float>(minutes) * 60.0f));
  // Like "{0:00}": at least two digits, with the sign in front of them.
  auto two = [](int64_t n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%02lld", n < 0 ? "-" : "", static_cast<long long>(n < 0 ? -n : n));
    return std::string(buf);
  };
  return two(minutes) + ":" + two(rest);
}
