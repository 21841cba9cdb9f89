// Once-a-day checks stored in the preference store: the day of the month under one key (the value
// older readers of that key know) and the whole date under a second, so that a return on the same
// day of a later month still counts as a new day.
#pragma once

struct DayStamp {
  const char* dayKey;
  const char* dateKey;
  int dayDefault = 0;  // what the day key reads before anything was stored

  bool IsNewDay() const;
  void Mark() const;
};
