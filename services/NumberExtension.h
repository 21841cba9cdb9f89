// Number and timer texts for labels: counts shortened with K, M and B, and minute:second timers.
#pragma once

#include <string>

class NumberExtension {
 public:
  // "#,0" below 1,000 (and for negative values); otherwise the value in thousands, millions or
  // billions with at most two decimals (one from 100K and from 100M on), rounded half away from
  // zero, trailing zeros dropped: 1,500 -> "1.5K", 234,567 -> "234.6K", 2,000,000 -> "2M".
  static std::string FormatNumber(int value);
  // Whole minutes and the whole seconds left over, each at least two digits: 75.9 -> "01:15",
  // 6000 -> "100:00". A value that is not a number reads as 0.
  static std::string FormatTimer(float seconds);
};
