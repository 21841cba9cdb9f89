/*
 * Holds the link functions and fills them at start-up.
 */
#include "battle/run/BattleLinks.h"

std::function<void()> BattleLinks::hotGirlStartNewRun;
std::function<void()> BattleLinks::checkForRoomChanged;
std::function<void()> BattleLinks::dailySpawnEnemy;

void BattleLinks::Reset() {
  hotGirlStartNewRun = [] {};
  checkForRoomChanged = [] {};
  // This one stays empty, so callers must test it; the two above can be called directly after a
  // reset.
  dailySpawnEnemy = nullptr;
}

namespace {
// Globals in one file initialise in order, so the three functions above exist before Reset assigns
// them.
const bool linksReady [[maybe_unused]] = (BattleLinks::Reset(), true);
}
