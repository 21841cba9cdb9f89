// The daily gift's day counter in the preference store: which gift day is due today, if any.
#pragma once

#include <string>

class DailyGiftUtils {
 public:
  static int GetDailyGiftNumber();
  static std::string GetDailyGiftDate();
  static void SetDailyGift(int number, const std::string& date);
  // -1 when today's gift was given (or the stored date lies ahead); on the day after the last
  // gift the next day 0..4 (not stored: the caller stores it when it gives the gift); after a
  // missed day, or past day 4, the counter starts over and 0 is returned.
  static int GetActiveDay();

  static std::string GetGiftTime(const std::string& key);
  static void SetGiftTime(const std::string& key, const std::string& date);
  static std::string GetGift(int day) { return {}; }
  static void DailyRewardBackSkipTracking() {}
};
