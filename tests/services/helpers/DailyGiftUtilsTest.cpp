/*
 * Tests which daily gift is due, given the last gift number and its date in the preferences. The
 * clock is pinned to one moment, so "today" and "yesterday" are fixed for each case. GetActiveDay
 * may also write: when the run of days is broken or over, it stores a reset state that the next
 * call reads.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/DAILYGIFT_CONFIG.h"
#include "services/DailyGiftUtils.h"
#include "support/TestContent.h"

using engine::DateTime;

namespace {

class DailyGiftUtilsTest : public testing::Test {
 protected:
  testing_support::TestEngine eng;
  const DateTime now{2024, 5, 10, 15, 30, 0};
  void SetUp() override {
    // The override captures this fixture, so TearDown has to clear it.
    engine::Clock::SetNowOverride([this] { return now; });
  }
  void TearDown() override { engine::Clock::SetNowOverride({}); }
};

TEST_F(DailyGiftUtilsTest, FreshInstallGetsDayZeroAndStoresNothing) {
  EXPECT_EQ(DailyGiftUtils::GetDailyGiftNumber(), -1);
  EXPECT_EQ(DailyGiftUtils::GetActiveDay(), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(DAILYGIFT_CONFIG::DailyGiftNumber));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(DAILYGIFT_CONFIG::DailyGiftDate));
}

TEST_F(DailyGiftUtilsTest, ActiveDayByStoredDayAndDate) {
  // The comparison is by calendar day, not by hours: 23:59:59 yesterday is under 16 hours ago and
  // still moves number 2 on to day 3. Today or later gives -1.
  struct Case {
    const char* name;
    int number;
    const char* date;
    int active;
    // Yesterday keeps the time of day of now. With -2 stored for yesterday the active day is again
    // 0 and nothing is rewritten, so repeated calls on one day agree.
    bool resets;  // stores -2 and yesterday
  };
  const Case cases[] = {
      {"GivenEarlierToday", 2, "2024-05-10 08:00:00", -1, false},
      {"DateAhead", 2, "2024-05-11 08:00:00", -1, false},
      {"YesterdayLateAtNight", 2, "2024-05-09 23:59:59", 3, false},
      {"YesterdayAfterDayFour", 4, "2024-05-09 10:00:00", 0, true},
      {"AfterAReset", -2, "2024-05-09 15:30:00", 0, false},
      {"MissedADay", 1, "2024-05-08 20:00:00", 0, true},
      {"UnreadableDateCountsAsYesterday", 0, "garbage", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Writes both values, so no case sees what a reset in the case before it stored.
    DailyGiftUtils::SetDailyGift(c.number, c.date);
    EXPECT_EQ(DailyGiftUtils::GetActiveDay(), c.active);
    EXPECT_EQ(DailyGiftUtils::GetDailyGiftNumber(), c.resets ? -2 : c.number);
    EXPECT_EQ(DailyGiftUtils::GetDailyGiftDate(), c.resets ? "2024-05-09 15:30:00" : c.date);
  }
}

TEST_F(DailyGiftUtilsTest, GiftTimesAreTextPreferences) {
  EXPECT_EQ(DailyGiftUtils::GetGiftTime("GiftTime"), "");
  DailyGiftUtils::SetGiftTime("GiftTime", "2024-05-10 15:30:00");
  EXPECT_EQ(DailyGiftUtils::GetGiftTime("GiftTime"), "2024-05-10 15:30:00");
  EXPECT_EQ(DailyGiftUtils::GetGift(3), "");
}

}  // namespace
