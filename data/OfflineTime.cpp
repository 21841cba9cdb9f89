#include "data/OfflineTime.h"

#include "platform/engine/Log.h"
#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"

void OfflineTime::MarkShutdown() { MarkShutdown(engine::Clock::Now()); }

void OfflineTime::MarkShutdown(const engine::DateTime& when) {
  engine::PlayerPrefs::SetString(TimeShutdownKey, when.ToText());
}

int64_t OfflineTime::SecondsAway() {
  const std::string text = engine::PlayerPrefs::GetString(TimeShutdownKey);
  if (text.empty()) return 0;
  engine::DateTime then;
  if (!engine::DateTime::Parse(text, then)) {
    engine::Log::Error("OfflineTime: stored TimeShutdown '" + text + "' is not a time; counting no time away");
    return 0;
  }
  const int64_t seconds = engine::DateTime::SecondsBetween(then, engine::Clock::Now());
  return seconds < 0 ? 0 : seconds;
}
