// The time of the last pause or quit ("TimeShutdown") and the time away since then, which energy,
// saved timers and ad cooldowns catch up on. The text has one fixed form, "yyyy-MM-dd HH:mm:ss",
// whatever the device's language, and a clock set back never yields a negative time away.
#pragma once

#include <cstdint>

#include "platform/prefs/DateTime.h"

class OfflineTime {
 public:
  static constexpr const char* TimeShutdownKey = "TimeShutdown";

  // Stores now as the time of shutdown.
  static void MarkShutdown();
  static void MarkShutdown(const engine::DateTime& when);
  // Whole seconds since the stored time; 0 when none is stored, when it does not read, or when
  // the clock is now earlier than it.
  static int64_t SecondsAway();
  static int64_t MinutesAway() { return SecondsAway() / 60; }
};
