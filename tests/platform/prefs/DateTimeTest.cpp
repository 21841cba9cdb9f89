/*
 * Checks the date-and-time value type through calendar queries, construction, text conversion and
 * arithmetic, then the replaceable clock that supplies the current time. Most expectations are
 * literals worked out from the calendar, many of them held in tables that a loop walks. The time
 * zone and the clock override outlive a single test, so the fixture sets the zone before each body
 * and puts both back afterwards. A test that needs another zone switches to it before converting
 * anything.
 */
#include "platform/prefs/DateTime.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/Clock.h"

namespace engine {
namespace {

using Weekday = DateTime::Weekday;

// Pins the C library's time zone for one test.
class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text is copied because the pointer from getenv may stop being valid once setenv changes
    // the same variable.
    if (const char* tz = getenv("TZ")) previousTz_ = tz;
    UseTimeZone("UTC");
  }
  void TearDown() override {
    if (previousTz_) {
      setenv("TZ", previousTz_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
    // An empty function drops the override, so a fixed time can't leak into the next test.
    Clock::SetNowOverride({});
  }
  static void UseTimeZone(const char* tz) {
    // The 1 makes setenv overwrite an existing value; tzset must follow, as the C library doesn't
    // have to notice the change by itself.
    setenv("TZ", tz, 1);
    tzset();
  }

  // Empty means TZ was not set at all, which differs from set to an empty string and is restored
  // with unsetenv.
  std::optional<std::string> previousTz_;
};

TEST_F(DateTimeTest, IsoWeeksAcrossYearEnds) {
  struct Case {
    DateTime date;
    int isoYear, week;
  };
  // An ISO week belongs to the year that holds its Thursday. 2021-01-01 is a Friday whose Thursday
  // is 2020-12-31, giving week 53 of 2020; 2024-12-31 is a Tuesday whose Thursday is 2025-01-02,
  // giving week 1 of 2025.
  const std::vector<Case> cases = {
      {{2021, 1, 1}, 2020, 53},  // Friday: still in the previous ISO year
      {{2021, 1, 3}, 2020, 53},
      {{2021, 1, 4}, 2021, 1},
      {{2016, 1, 1}, 2015, 53},
      {{2017, 1, 1}, 2016, 52},
      {{2022, 1, 1}, 2021, 52},
      {{2000, 1, 1}, 1999, 52},
      {{2010, 1, 3}, 2009, 53},
      {{2027, 1, 1}, 2026, 53},
      {{2019, 12, 30}, 2020, 1},  // Monday: already in the next ISO year
      {{2024, 12, 31}, 2025, 1},
      {{2014, 12, 29}, 2015, 1},
      {{2008, 12, 29}, 2009, 1},
      {{2020, 12, 31}, 2020, 53},  // leap year starting on a Wednesday
      {{1992, 12, 31}, 1992, 53},
      {{2004, 12, 31}, 2004, 53},  // starting on a Thursday
      {{2026, 12, 31}, 2026, 53},
      {{2023, 6, 15, 23, 59, 59}, 2023, 24},
  };
  for (const Case& c : cases) {
    // Names the date in a failure message, since all rows share the same expectation lines.
    SCOPED_TRACE(c.date.ToText());
    EXPECT_EQ(c.date.IsoWeekYear(), c.isoYear);
    EXPECT_EQ(c.date.IsoWeek(), c.week);
  }
}

TEST_F(DateTimeTest, CalendarFields) {
  struct Case {
    DateTime date;
    int dayOfYear;
    Weekday weekday;
  };
  // Days count from 1, so 2024-03-01 is 31 + 29 + 1 = 61. Century years are leap only when
  // divisible by 400: 2000 has 366 days, 1900 has 365.
  const std::vector<Case> cases = {
      {{2024, 12, 31}, 366, Weekday::Tuesday},   {{2023, 12, 31}, 365, Weekday::Sunday},
      {{2024, 3, 1}, 61, Weekday::Friday},       {{2023, 3, 1}, 60, Weekday::Wednesday},
      {{2024, 2, 29}, 60, Weekday::Thursday},    {{2000, 12, 31}, 366, Weekday::Sunday},
      {{1900, 12, 31}, 365, Weekday::Monday},    {{2100, 3, 1}, 60, Weekday::Monday},
      {{1969, 12, 31}, 365, Weekday::Wednesday}, {{1, 1, 1}, 1, Weekday::Monday},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.ToText());
    EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(c.date.DayOfWeek(), c.weekday);
  }
  // Each field has a different value, so an accessor returning the wrong one is caught.
  const DateTime date(2024, 2, 29, 13, 4, 5);
  EXPECT_EQ(date.Year(), 2024);
  EXPECT_EQ(date.Month(), 2);
  EXPECT_EQ(date.Day(), 29);
  EXPECT_EQ(date.Hour(), 13);
  EXPECT_EQ(date.Minute(), 4);
  EXPECT_EQ(date.Second(), 5);
}

TEST_F(DateTimeTest, FieldsPastTheirRangeCarryOver) {
  EXPECT_EQ(DateTime(2024, 1, 32), DateTime(2024, 2, 1));
  // Day 0 is the day before the 1st, here the leap day.
  EXPECT_EQ(DateTime(2024, 3, 0), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2023, 13, 1), DateTime(2024, 1, 1));
  EXPECT_EQ(DateTime(2024, 0, 1), DateTime(2023, 12, 1));
  EXPECT_EQ(DateTime(2024, 1, 1, 24, 0, 0), DateTime(2024, 1, 2));
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, -1), DateTime(2023, 12, 31, 23, 59, 59));
  // The year is the exception: too large a value stops at the last representable second instead of
  // carrying.
  EXPECT_EQ(DateTime(99999, 1, 1).ToText(), "9999-12-31 23:59:59");
}

TEST_F(DateTimeTest, TextFormatsRoundTrip) {
  const DateTime date(2024, 3, 5, 7, 8, 9);
  EXPECT_EQ(date.ToDayText(), "05-03-2024");
  EXPECT_EQ(date.ToText(), "2024-03-05 07:08:09");
  DateTime read;
  ASSERT_TRUE(DateTime::Parse("2024-02-29 23:59:59", read));
  EXPECT_EQ(read, DateTime(2024, 2, 29, 23, 59, 59));
  // The variable still holds 23:59:59 from the previous parse, so equality also proves that day
  // text resets the time to midnight.
  ASSERT_TRUE(DateTime::ParseDayText("29-02-2024", read));
  EXPECT_EQ(read, DateTime(2024, 2, 29));
}

TEST_F(DateTimeTest, BadTextIsRejected) {
  const DateTime untouched(2001, 2, 3, 4, 5, 6);
  // Parsing is strict where the constructor carries: February 30 and hour 24 are refused, as are
  // missing padding, stray spaces and a sign in place of a digit.
  for (const char* text : {"", "2024-01-01", "2024-01-01 00:00", "2024-01-01 00:00:00 ", " 2024-01-01 00:00:00",
                           "2024-01-01T00:00:00", "2024/01/01 00:00:00", "2024-1-01 00:00:00", "+024-01-01 00:00:00",
                           "2024-13-01 00:00:00", "2024-00-10 00:00:00", "2024-02-30 00:00:00",
                           "2023-02-29 00:00:00", "0000-01-01 00:00:00", "2024-01-01 24:00:00",
                           "2024-01-01 00:60:00", "2024-01-01 00:00:60", "2024-01-01 0a:00:00"}) {
    // Starts from a known value each time to show that a failed parse leaves its output alone.
    DateTime out = untouched;
    EXPECT_FALSE(DateTime::Parse(text, out)) << '"' << text << '"';
    EXPECT_EQ(out, untouched);
  }
  for (const char* text : {"", "1-1-2024", "01-01-24", "01/01/2024", "2024-01-01", "31-04-2024", "29-02-2023",
                           "00-01-2024", "01-13-2024", "01-01-0000", "01-01-2024 "}) {
    DateTime out = untouched;
    EXPECT_FALSE(DateTime::ParseDayText(text, out)) << '"' << text << '"';
    EXPECT_EQ(out, untouched);
  }
}

TEST_F(DateTimeTest, DayAndSecondArithmetic) {
  EXPECT_EQ(DateTime(2024, 2, 28, 10, 0, 0).AddDays(1), DateTime(2024, 2, 29, 10, 0, 0));
  EXPECT_EQ(DateTime(2023, 12, 31, 10, 0, 0).AddDays(1), DateTime(2024, 1, 1, 10, 0, 0));
  EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 1, 1).AddDays(366), DateTime(2025, 1, 1));
  EXPECT_EQ(DateTime(2024, 12, 31, 23, 59, 30).AddSeconds(45), DateTime(2025, 1, 1, 0, 0, 15));

  // The result is the second argument minus the first, so swapping them flips the sign.
  EXPECT_EQ(DateTime::SecondsBetween(DateTime(2024, 1, 1), DateTime(2024, 1, 2, 0, 0, 1)), 86401);
  EXPECT_EQ(DateTime::SecondsBetween(DateTime(2024, 1, 2), DateTime(2024, 1, 1)), -86400);
  // Calendar days, whatever the hours.
  EXPECT_EQ(DateTime::DaysBetween(DateTime(2024, 1, 1, 23, 59, 59), DateTime(2024, 1, 2, 0, 0, 0)), 1);
  EXPECT_EQ(DateTime::DaysBetween(DateTime(2024, 1, 2, 0, 0, 0), DateTime(2024, 1, 2, 23, 59, 59)), 0);
  // 6 days to December 31, then 31 + 29 + 1 makes 67.
  EXPECT_EQ(DateTime::DaysBetween(DateTime(2023, 12, 25), DateTime(2024, 3, 1)), 67);
  EXPECT_EQ(DateTime::DaysBetween(DateTime(2024, 3, 1), DateTime(2023, 12, 25)), -67);

  // Conversion yields local time, so the epoch is midnight here only because the fixture selected
  // UTC.
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixSeconds(951782400), DateTime(2000, 2, 29));
}

TEST_F(DateTimeTest, DaylightSavingChangeShiftsSecondsButNotDays) {
  // The switching rules are spelled out in the string, so no installed zone database is needed.
  UseTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");  // clocks go from 02:00 to 03:00 on 2024-03-31
  const DateTime before(2024, 3, 30, 12, 0, 0);
  const DateTime after(2024, 3, 31, 12, 0, 0);
  // Noon is 11:00 UTC before the change and 10:00 UTC after it, leaving 23 elapsed hours.
  EXPECT_EQ(DateTime::SecondsBetween(before, after), 23 * 3600);
  EXPECT_EQ(DateTime::DaysBetween(before, after), 1);
  EXPECT_EQ(before.AddDays(1), after);
  // Adding seconds counts elapsed time, so 24 hours end at 13:00, whereas AddDays keeps the
  // wall-clock hour.
  EXPECT_EQ(before.AddSeconds(86400), DateTime(2024, 3, 31, 13, 0, 0));
  // These two consecutive seconds straddle the skipped hour.
  EXPECT_EQ(DateTime::FromUnixSeconds(1711846799), DateTime(2024, 3, 31, 1, 59, 59));
  EXPECT_EQ(DateTime::FromUnixSeconds(1711846800), DateTime(2024, 3, 31, 3, 0, 0));
}

TEST_F(DateTimeTest, ClockCanBeOverridden) {
  Clock::SetNowOverride([] { return DateTime(2024, 5, 6, 7, 8, 9); });
  EXPECT_EQ(Clock::Now(), DateTime(2024, 5, 6, 7, 8, 9));
  Clock::SetNowOverride({});
  const int64_t drift =
      DateTime::SecondsBetween(DateTime::FromUnixSeconds(static_cast<int64_t>(std::time(nullptr))), Clock::Now());
  EXPECT_GE(drift, 0);
  // The two clock readings are separate, so a gap of a few seconds is accepted.
  EXPECT_LE(drift, 5);
}

}  // namespace
}  // namespace engine
