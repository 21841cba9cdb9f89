// Where calendar time comes from: the device clock, unless a test (or a debug menu) sets a
// source of its own. Game code asks Clock::Now() and never the C library directly.
#pragma once

#include <functional>

#include "platform/prefs/DateTime.h"

namespace engine {

class Clock {
 public:
  using Source = std::function<DateTime()>;

  static DateTime Now();
  // Now as a Unix time (the override's local time read through the time zone).
  static int64_t UnixNow();
  // Replaces the device clock; an empty source restores it. Main thread only.
  static void SetNowOverride(Source source);
};

}  // namespace engine
