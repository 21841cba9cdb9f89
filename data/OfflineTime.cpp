/*
 * Keeps two stamps in step: the stored TimeShutdown text and the reference in AwayTimeLedger. Both
 * MarkShutdown forms set the two together, while KeepCurrent replaces only the stored text.
 * SecondsAway measures from the reference alone.
 */
#include "data/OfflineTime.h"

#include "data/AwayTimeLedger.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"

std::string OfflineTime::Stamp(int64_t unixSeconds) {
  return engine::DateTime::UtcFromUnixSeconds(unixSeconds).ToText();
}

void OfflineTime::MarkShutdown() {
  const std::string stamp = Stamp(engine::Clock::UnixNow());
  engine::PlayerPrefs::SetString(TimeShutdownKey, stamp);
  AwayTimeLedger::SetReference(stamp);
}

void OfflineTime::MarkShutdown(const engine::DateTime& localTime) {
  // The argument is converted from local time here; SecondsSince reads the text back as UTC.
  const std::string stamp = Stamp(localTime.ToUnixSeconds());
  engine::PlayerPrefs::SetString(TimeShutdownKey, stamp);
  AwayTimeLedger::SetReference(stamp);
}

void OfflineTime::KeepCurrent() {
  AwayTimeLedger::Reference();  // taken from the store before the heartbeat replaces it
  engine::PlayerPrefs::SetString(TimeShutdownKey, Stamp(engine::Clock::UnixNow()));
}

std::string OfflineTime::AwayStamp() { return AwayTimeLedger::Reference(); }

int64_t OfflineTime::SecondsAway() { return SecondsSince(AwayStamp()); }

int64_t OfflineTime::SecondsSince(const std::string& stamp) {
  if (stamp.empty()) return 0;
  engine::DateTime then;
  if (!engine::DateTime::Parse(stamp, then)) {
    engine::Log::Error("OfflineTime: stored TimeShutdown '" + stamp + "' is not a time; counting no time away");
    return 0;
  }
  // With the clock at 1000, a stamp of 940 gives 60 seconds, and one of 1060 gives -60, returned
  // as 0.
  const int64_t seconds = engine::Clock::UnixNow() - then.UtcToUnixSeconds();
  return seconds < 0 ? 0 : seconds;
}
