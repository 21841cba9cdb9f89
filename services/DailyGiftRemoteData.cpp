/*
 * A plain switch on the one-based day; numbers outside 1 to 7 get the fixed text "20".
 */
#include "services/DailyGiftRemoteData.h"

std::string DailyGiftRemoteData::GetType(int day) const {
  switch (day) {
    case 1: return Day1;
    case 2: return Day2;
    case 3: return Day3;
    case 4: return Day4;
    case 5: return Day5;
    case 6: return Day6;
    case 7: return Day7;
    default: return "20";
  }
}
