// The daily gift's seven days, from remote configuration: an amount, or "Character".
#pragma once

#include <string>

#include "platform/prefs/RecordJson.h"

struct DailyGiftRemoteData {
  bool Enable = false;
  std::string Day1 = "20";
  std::string Day2 = "40";
  std::string Day3 = "60";
  std::string Day4 = "Character";
  std::string Day5 = "100";
  std::string Day6 = "Character";
  std::string Day7 = "Character";

  // Day 1..7; any other day gets the first day's gift.
  std::string GetType(int day) const;

  static void Describe(engine::RecordFields<DailyGiftRemoteData>& f) {
    f.Field("Enable", &DailyGiftRemoteData::Enable)
        .Field("Day1", &DailyGiftRemoteData::Day1)
        .Field("Day2", &DailyGiftRemoteData::Day2)
        .Field("Day3", &DailyGiftRemoteData::Day3)
        .Field("Day4", &DailyGiftRemoteData::Day4)
        .Field("Day5", &DailyGiftRemoteData::Day5)
        .Field("Day6", &DailyGiftRemoteData::Day6)
        .Field("Day7", &DailyGiftRemoteData::Day7);
  }
};
