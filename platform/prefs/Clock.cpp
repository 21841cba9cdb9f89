/*
 * Reads the current time from the override while one is set, else from the C library.
 */
#include "platform/prefs/Clock.h"

#include <ctime>
#include <utility>

namespace engine {

namespace {

// A function-local static is built on first use, so static initializers can already set or read
// it.
Clock::Source& Override() {
  static Clock::Source source;
  return source;
}

}  // namespace

DateTime Clock::Now() {
  if (Override()) return Override()();
  return DateTime::FromUnixSeconds(static_cast<int64_t>(std::time(nullptr)));
}

int64_t Clock::UnixNow() {
  if (Override()) return Override()().ToUnixSeconds();
  return static_cast<int64_t>(std::time(nullptr));
}

void Clock::SetNowOverride(Source source) { Override() = std::move(source); }

}  // namespace engine
