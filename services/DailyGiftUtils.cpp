/*
 * Keeps two preferences, the last gift's number and its date, and derives the day that is due by
 * comparing them with the clock. Asking for the day writes only when the counter starts over;
 * otherwise the store changes when a caller saves a gift.
 */
#include "services/DailyGiftUtils.h"

#include <algorithm>

#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/DAILYGIFT_CONFIG.h"
#include "services/StringExtensions.h"

using engine::DateTime;
using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::GetString;

int DailyGiftUtils::GetDailyGiftNumber() { return GetInt(DAILYGIFT_CONFIG::DailyGiftNumber, -1); }

std::string DailyGiftUtils::GetDailyGiftDate() { return GetString(DAILYGIFT_CONFIG::DailyGiftDate, ""); }

void DailyGiftUtils::SetDailyGift(int number, const std::string& date) {
  engine::PlayerPrefs::SetInt(DAILYGIFT_CONFIG::DailyGiftNumber, number);
  engine::PlayerPrefs::SetString(DAILYGIFT_CONFIG::DailyGiftDate, date);
}

int DailyGiftUtils::GetActiveDay() {
  const DateTime now = engine::Clock::Now();
  const DateTime yesterday = now.AddDays(-1);
  DateTime stored = StringExtensions::ConvertToDateTime(GetDailyGiftDate(), yesterday);
  if (stored > now) return -1;
  // Cut to midnight so that calendar days count, not spans of 24 hours: stored at 23:50 and asked
  // at 00:10 gives 87000 s, and 87000 / 86400 is 1.
  DateTime startOfDay(stored.Year(), stored.Month(), stored.Day());
  int64_t days = DateTime::SecondsBetween(startOfDay, now) / 86400;
  if (days <= 0) return -1;
  if (days == 1) {
    // The floor turns a stored -2 or -1 into day 0.
    int next = std::max(0, GetDailyGiftNumber() + 1);
    if (next < 5) return next;
  }
  // Stored one below the first day and dated yesterday, so that the next gift is day 0 again.
  SetDailyGift(-2, yesterday.ToText());
  return 0;
}

std::string DailyGiftUtils::GetGiftTime(const std::string& key) { return GetString(key, ""); }

void DailyGiftUtils::SetGiftTime(const std::string& key, const std::string& date) {
  engine::PlayerPrefs::SetString(key, date);
}
