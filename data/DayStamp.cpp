#include "data/DayStamp.h"

#include <string>

#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"

bool DayStamp::IsNewDay() const {
  const engine::DateTime today = engine::Clock::Now();
  if (today.Day() != engine::PlayerPrefs::GetInt(dayKey, dayDefault)) return true;
  // Stamps written before the whole date was kept know only the day of the month.
  const std::string date = engine::PlayerPrefs::GetString(dateKey);
  return !date.empty() && date != today.ToDayText();
}

void DayStamp::Mark() const {
  const engine::DateTime today = engine::Clock::Now();
  engine::PlayerPrefs::SetInt(dayKey, today.Day());
  engine::PlayerPrefs::SetString(dateKey, today.ToDayText());
}
