// A local calendar date and time to the second, for daily and weekly resets and stored times.
// Calendar fields are kept as on the wall clock; only elapsed seconds consult the time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
 public:
  enum class Weekday { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

  // 1970-01-01 00:00:00.
  DateTime() = default;
  // Fields past their range carry over like on a calendar (day 32 of January is February 1st);
  // the result is kept within 0001-01-01 00:00:00 .. 9999-12-31 23:59:59.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // The local date and time of a Unix time, through the C library's time zone.
  static DateTime FromUnixSeconds(int64_t seconds);
  // The Unix time of this local date and time, through the same time zone.
  int64_t ToUnixSeconds() const;
  // The UTC date and time of a Unix time, and back: instants that mean the same in every time
  // zone, for times stored across launches.
  static DateTime UtcFromUnixSeconds(int64_t seconds) { return FromCivilSeconds(seconds); }
  int64_t UtcToUnixSeconds() const { return civilSeconds_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfYear() const;  // 1..366
  Weekday DayOfWeek() const;
  // ISO 8601: weeks start on Monday and week 1 holds the year's first Thursday, so early January
  // may be in week 52/53 of the previous ISO year and late December in week 1 of the next one.
  int IsoWeek() const;
  int IsoWeekYear() const;

  // Same wall-clock time, `days` calendar days later (or earlier).
  DateTime AddDays(int64_t days) const;
  // Moves by elapsed seconds, so crossing a daylight-saving change shifts the wall clock.
  DateTime AddSeconds(int64_t seconds) const;
  // Elapsed seconds from `from` to `to` (negative when `to` is earlier).
  static int64_t SecondsBetween(const DateTime& from, const DateTime& to);
  // Local calendar days from `from`'s date to `to`'s date; the time of day plays no part.
  static int64_t DaysBetween(const DateTime& from, const DateTime& to);

  // "dd-MM-yyyy", the day text the game stores.
  std::string ToDayText() const;
  // "yyyy-MM-dd HH:mm:ss", the text of stored times.
  std::string ToText() const;
  // Both parses accept exactly their format and a real date, else return false and leave `out`.
  static bool ParseDayText(std::string_view text, DateTime& out);
  static bool Parse(std::string_view text, DateTime& out);

  friend auto operator<=>(const DateTime&, const DateTime&) = default;

 private:
  static DateTime FromCivilSeconds(int64_t civilSeconds);
  int64_t DayNumber() const;
  void IsoWeekDate(int& year, int& week) const;

  // Wall-clock seconds since 1970-01-01 00:00:00, counting every day as 86400 seconds.
  int64_t civilSeconds_ = 0;
};

}  // namespace engine
