/*
 * Keeps a wall-clock date and time as one count of seconds and derives the calendar fields from it
 * by day-number arithmetic. The constructor and FromCivilSeconds clamp that count to years 1 to
 * 9999. Only FromUnixSeconds and ToUnixSeconds ask the C library's time zone, so AddSeconds and
 * SecondsBetween go through them, while AddDays and DaysBetween work on the count alone. The text
 * parsers check the fields before they construct a value, since the constructor would carry a
 * wrong one over.
 */
#include "platform/prefs/DateTime.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Proleptic Gregorian day numbers, day 0 = 1970-01-01 (H. Hinnant's civil algorithms).
constexpr int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
  // January and February count as months 10 and 11 of the year before, which puts a leap day at
  // the very end of the shifted year.
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: April, m = 1,
  // gives 155 / 5 = 31.
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 400 years hold 146097 days, and 719468 is the distance from 0000-03-01 to 1970-01-01.
  return era * 146097 + dayOfEra - 719468;
}

struct Civil {
  int year, month, day;
};

Civil CivilFromDays(int64_t days) {
  days += 719468;
  // Division truncates toward zero, so negative day counts are lowered first to land in the era
  // before.
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // The corrections take out the leap days, so the result stays within 0..399: the era's last day,
  // 146096, gives (146096 - 100 + 4 - 1) / 365 = 399.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t shifted = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * shifted + 2) / 5 + 1;
  const int64_t month = shifted < 10 ? shifted + 3 : shifted - 9;
  return {static_cast<int>(yearOfEra + era * 400 + (month <= 2)), static_cast<int>(month), static_cast<int>(day)};
}

int64_t FloorDiv(int64_t value, int64_t divisor) {
  // Takes one off the truncated quotient when there is a remainder and the signs differ: -1 /
  // 86400 is 0, floored to -1.
  return value / divisor - ((value % divisor != 0) && ((value < 0) != (divisor < 0)));
}

constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int IsoWeeksInYear(int year) {
  // A year has 53 ISO weeks when it starts on a Thursday, or on a Wednesday in a leap year.
  const auto jan1Weekday = [](int y) {  // 0 = Sunday
    // The second + 7 lifts the negative remainders of years before 1970 into 0..6.
    return static_cast<int>(((DaysFromCivil(y, 1, 1) + 4) % 7 + 7) % 7);
  };
  const int weekday = jan1Weekday(year);
  return weekday == 4 || (weekday == 3 && IsLeapYear(year)) ? 53 : 52;
}

constexpr int64_t kMinCivil = DaysFromCivil(1, 1, 1) * kSecondsPerDay;
constexpr int64_t kMaxCivil = DaysFromCivil(9999, 12, 31) * kSecondsPerDay + kSecondsPerDay - 1;
// Wider than the whole supported range, so clamped operands never overflow.
constexpr int64_t kSpan = 400'000'000'000;

// The caller must have checked that the field lies inside the text. Signs and spaces are refused,
// so a result is never negative.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& out) {
  out = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

// The month is checked before the day because DaysInMonth indexes its table with it. Hour, minute
// and second need no lower bound, since they come from ReadDigits or are 0.
bool IsValid(int year, int month, int day, int hour, int minute, int second) {
  return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && hour <= 23 &&
         minute <= 59 && second <= 59;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const int64_t monthIndex = static_cast<int64_t>(month) - 1;
  // Month 0 of 2024 has index -1, which floors to year 2023 and leaves index 11, December.
  const int64_t fullYear = static_cast<int64_t>(year) + FloorDiv(monthIndex, 12);
  // The bounds lie just outside the supported years: year 20000 becomes 10000, and its January 1st
  // then ends at the upper limit through the last clamp.
  const int64_t clampedYear = std::clamp<int64_t>(fullYear, -1, 10000);
  // The month's first day is looked up and the other fields are added as plain counts, which is
  // what makes them carry over.
  const int64_t days = DaysFromCivil(clampedYear, monthIndex - FloorDiv(monthIndex, 12) * 12 + 1, 1) +
                       static_cast<int64_t>(day) - 1;
  const int64_t seconds = days * kSecondsPerDay + static_cast<int64_t>(hour) * 3600 +
                          static_cast<int64_t>(minute) * 60 + second;
  civilSeconds_ = std::clamp(seconds, kMinCivil, kMaxCivil);
}

DateTime DateTime::FromCivilSeconds(int64_t civilSeconds) {
  DateTime result;
  result.civilSeconds_ = std::clamp(civilSeconds, kMinCivil, kMaxCivil);
  return result;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(std::clamp(seconds, -kSpan, kSpan));
  std::tm local{};
  // When the library has no local time for the value, its UTC date and time stand in.
  if (!localtime_r(&time, &local)) return FromCivilSeconds(time);
  // tm_year counts from 1900 and tm_mon from 0. A tm_sec of 60, a leap second, carries into the
  // next minute.
  return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

int64_t DateTime::ToUnixSeconds() const {
  std::tm local{};
  local.tm_year = Year() - 1900;
  local.tm_mon = Month() - 1;
  local.tm_mday = Day();
  local.tm_hour = Hour();
  local.tm_min = Minute();
  local.tm_sec = Second();
  local.tm_isdst = -1;  // let the time zone rules decide
  // A success need not reset errno, so a stale value would make a real -1 look like a failure.
  errno = 0;
  const std::time_t time = std::mktime(&local);
  // -1 is also a real time (one second before 1970 UTC); errno tells the failure apart.
  if (time == static_cast<std::time_t>(-1) && errno != 0) return civilSeconds_;
  return static_cast<int64_t>(time);
}

// Rounds down so that times before 1970 fall in their own day: second -1 is in day -1, and its
// hour is (-1 + 86400) / 3600 = 23.
int64_t DateTime::DayNumber() const { return FloorDiv(civilSeconds_, kSecondsPerDay); }

int DateTime::Year() const { return CivilFromDays(DayNumber()).year; }
int DateTime::Month() const { return CivilFromDays(DayNumber()).month; }
int DateTime::Day() const { return CivilFromDays(DayNumber()).day; }
int DateTime::Hour() const { return static_cast<int>((civilSeconds_ - DayNumber() * kSecondsPerDay) / 3600); }
int DateTime::Minute() const { return static_cast<int>((civilSeconds_ - DayNumber() * kSecondsPerDay) / 60 % 60); }
int DateTime::Second() const { return static_cast<int>((civilSeconds_ - DayNumber() * kSecondsPerDay) % 60); }

int DateTime::DayOfYear() const {
  return static_cast<int>(DayNumber() - DaysFromCivil(Year(), 1, 1)) + 1;
}

DateTime::Weekday DateTime::DayOfWeek() const {
  // Day 0 (1970-01-01) was a Thursday.
  return static_cast<Weekday>(((DayNumber() + 4) % 7 + 7) % 7);
}

void DateTime::IsoWeekDate(int& year, int& week) const {
  const int weekday = static_cast<int>(DayOfWeek());
  const int isoWeekday = weekday == 0 ? 7 : weekday;
  year = Year();
  // Friday 2021-01-01 gives (1 - 5 + 10) / 7 = 0, so it belongs to the last week of 2020, week 53.
  week = (DayOfYear() - isoWeekday + 10) / 7;
  if (week < 1) {
    --year;
    week = IsoWeeksInYear(year);
  } else if (week > IsoWeeksInYear(year)) {
    // Monday 2024-12-30 is day 365 and gives (365 - 1 + 10) / 7 = 53, but 2024 has 52 weeks, so it
    // is in week 1 of 2025.
    ++year;
    week = 1;
  }
}

int DateTime::IsoWeek() const {
  int year = 0, week = 0;
  IsoWeekDate(year, week);
  return week;
}

int DateTime::IsoWeekYear() const {
  int year = 0, week = 0;
  IsoWeekDate(year, week);
  return year;
}

DateTime DateTime::AddDays(int64_t days) const {
  // Clamping the day count first keeps the product within kSpan, so neither it nor the sum can
  // overflow.
  return FromCivilSeconds(civilSeconds_ + std::clamp(days, -kSpan / kSecondsPerDay, kSpan / kSecondsPerDay) *
                                              kSecondsPerDay);
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
  return FromUnixSeconds(ToUnixSeconds() + std::clamp(seconds, -kSpan, kSpan));
}

int64_t DateTime::SecondsBetween(const DateTime& from, const DateTime& to) {
  // Each end is converted with the zone rules for its own date: a day on which clocks go forward
  // an hour counts 82800 seconds from midnight to midnight.
  return to.ToUnixSeconds() - from.ToUnixSeconds();
}

int64_t DateTime::DaysBetween(const DateTime& from, const DateTime& to) { return to.DayNumber() - from.DayNumber(); }

std::string DateTime::ToDayText() const {
  const Civil date = CivilFromDays(DayNumber());
  char text[16];
  // The clamped year has at most four digits, so ten characters and the terminator fit.
  std::snprintf(text, sizeof(text), "%02d-%02d-%04d", date.day, date.month, date.year);
  return text;
}

std::string DateTime::ToText() const {
  const Civil date = CivilFromDays(DayNumber());
  char text[32];
  std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month, date.day, Hour(),
                Minute(), Second());
  return text;
}

bool DateTime::ParseDayText(std::string_view text, DateTime& out) {
  int day = 0, month = 0, year = 0;
  // The length is tested first, which keeps the fixed positions and digit fields inside the text.
  if (text.size() != 10 || text[2] != '-' || text[5] != '-' || !ReadDigits(text, 0, 2, day) ||
      !ReadDigits(text, 3, 2, month) || !ReadDigits(text, 6, 4, year) || !IsValid(year, month, day, 0, 0, 0)) {
    return false;
  }
  out = DateTime(year, month, day);
  return true;
}

bool DateTime::Parse(std::string_view text, DateTime& out) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':' || !ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) ||
      !ReadDigits(text, 8, 2, day) || !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) ||
      !ReadDigits(text, 17, 2, second) || !IsValid(year, month, day, hour, minute, second)) {
    return false;
  }
  out = DateTime(year, month, day, hour, minute, second);
  return true;
}

}  // namespace engine
