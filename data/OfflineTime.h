// The time of the last pause or quit ("TimeShutdown") and the time away since then, which energy,
// saved timers and ad cooldowns catch up on. The text has one fixed form, "yyyy-MM-dd HH:mm:ss",
// in UTC, so a launch in another time zone measures the same time away; a clock set back never
// yields a negative time away.
//
// The stored text is also kept current while the game runs (KeepCurrent), so that after a crash
// the next launch counts from a second or two before it. Within one launch the time away is
// measured from the stamp the launch found, or the last pause: those heartbeats never shorten
// what a countdown set up later in the launch catches up on.
#pragma once

#include <cstdint>
#include <string>

#include "platform/prefs/DateTime.h"

class OfflineTime {
 public:
  static constexpr const char* TimeShutdownKey = "TimeShutdown";

  // Stores now (or a local time) as the time of shutdown; the time away counts from it.
  static void MarkShutdown();
  static void MarkShutdown(const engine::DateTime& localTime);
  // Stores now for the next launch, leaving this launch's time away as it is.
  static void KeepCurrent();

  // Whole seconds since the stamp the time away counts from in this launch; 0 when none is
  // stored, when it does not read, or when the clock is now earlier than it.
  static int64_t SecondsAway();
  static int64_t MinutesAway() { return SecondsAway() / 60; }
  // That stamp ("" when none).
  static std::string AwayStamp();
  // Whole seconds from a stored stamp to now, with the same rules.
  static int64_t SecondsSince(const std::string& stamp);

  // The stored text of a Unix time. Text stored by earlier versions (local time) reads as UTC.
  static std::string Stamp(int64_t unixSeconds);
};
