// What the warning asks of the home screen, which comes after the battle: the way to the equipment
// tab. The home screen installs it; the stand-in does nothing.
#pragma once

#include <functional>

struct ResultLinks {
  // BattlePanel.DirectToUpgrade: the home screen's equipment tab.
  static std::function<void()> directToUpgrade;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};
