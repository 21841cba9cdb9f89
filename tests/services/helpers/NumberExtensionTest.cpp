/*
 * Tests the short texts made for amounts and for timers, each from a table of inputs and expected
 * strings. Amounts from 1000 up are shortened with K, M or B, while negative ones are written out
 * in full with commas. Timers are minutes and seconds, with odd floats brought into range first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "services/NumberExtension.h"

namespace {

struct NumberCase {
  int value;
  const char* text;
};

class FormatNumberTest : public testing::TestWithParam<NumberCase> {};

// The unit is picked before rounding, so 999999 gives 1000K and not 1M. Small multiples keep up to
// two decimals, as in 1.23B, and those in the hundreds one, as in 234.6K. Trailing zeros are
// dropped: 1004 is 1.00 and prints 1K.
TEST_P(FormatNumberTest, Formats) { EXPECT_EQ(NumberExtension::FormatNumber(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Table, FormatNumberTest,
    testing::Values(NumberCase{0, "0"}, NumberCase{999, "999"}, NumberCase{-5000, "-5,000"},
                    NumberCase{-1234567, "-1,234,567"}, NumberCase{1000, "1K"}, NumberCase{1500, "1.5K"},
                    NumberCase{1005, "1.01K"},  // a decimal tie rounds away from zero
                    NumberCase{1004, "1K"}, NumberCase{99999, "100K"}, NumberCase{100000, "100K"},
                    NumberCase{234567, "234.6K"}, NumberCase{999999, "1000K"}, NumberCase{1000000, "1M"},
                    NumberCase{1050000, "1.05M"}, NumberCase{2000000, "2M"}, NumberCase{99999999, "100M"},
                    NumberCase{100000000, "100M"}, NumberCase{234567890, "234.6M"},
                    NumberCase{1000000000, "1B"}, NumberCase{1234567890, "1.23B"},
                    NumberCase{INT_MAX, "2.15B"}, NumberCase{INT_MIN, "-2,147,483,648"}),
    [](const testing::TestParamInfo<NumberCase>& info) {
      std::string v = std::to_string(info.param.value);
      // Test names may hold only letters, digits and underscores, so the sign is spelled out:
      // -5000 becomes minus5000.
      return v[0] == '-' ? "minus" + v.substr(1) : v;
    });

struct TimerCase {
  const char* name;
  float seconds;
  const char* text;
};

class FormatTimerTest : public testing::TestWithParam<TimerCase> {};

// Minutes are rounded down and the seconds count up from there, so -65 is -2 minutes plus 55
// seconds, written -02:55.
TEST_P(FormatTimerTest, Formats) { EXPECT_EQ(NumberExtension::FormatTimer(GetParam().seconds), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Table, FormatTimerTest,
                         testing::Values(TimerCase{"Zero", 0, "00:00"}, TimerCase{"JustUnderAMinute", 59.99f, "00:59"},
                                         TimerCase{"OneMinute", 60, "01:00"},
                                         TimerCase{"FractionDropped", 75.9f, "01:15"},
                                         TimerCase{"HundredMinutes", 6000, "100:00"},
                                         TimerCase{"Negative", -65, "-02:55"},
                                         TimerCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), "00:00"}),
                         [](const testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

TEST(FormatTimerTest, HugeValuesDoNotOverflow) {
  // Converting a float beyond the integer range is undefined in C++, so the minutes are held at a
  // limit in both directions.
  EXPECT_EQ(NumberExtension::FormatTimer(std::numeric_limits<float>::infinity()), "16777216:00");
  EXPECT_EQ(NumberExtension::FormatTimer(1e30f), "16777216:00");
  EXPECT_EQ(NumberExtension::FormatTimer(-std::numeric_limits<float>::infinity()), "-16777216:00");
}

}  // namespace
