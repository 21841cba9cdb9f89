// Preference keys and the date format of the daily gift.
#pragma once

struct DAILYGIFT_CONFIG {
  static constexpr const char* DailyGiftNumber = "DailyGift_Number";
  static constexpr const char* DailyGiftDate = "DailyGift_Date";
  static constexpr const char* DateTimeFormat = "yyyy-MM-dd HH:mm:ss";
};
