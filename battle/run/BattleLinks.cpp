#include "battle/run/BattleLinks.h"

std::function<void(int, int)> BattleLinks::setTextRoom;
std::function<void(int, int)> BattleLinks::updateEnemyCounter;
std::function<void()> BattleLinks::showBossWarning;
std::function<void()> BattleLinks::hotGirlStartNewRun;
std::function<void()> BattleLinks::checkForRoomChanged;
std::function<void()> BattleLinks::dailySpawnEnemy;

void BattleLinks::Reset() {
  setTextRoom = [](int, int) {};
  updateEnemyCounter = [](int, int) {};
  showBossWarning = [] {};
  hotGirlStartNewRun = [] {};
  checkForRoomChanged = [] {};
  dailySpawnEnemy = nullptr;
}

namespace {
const bool linksReady [[maybe_unused]] = (BattleLinks::Reset(), true);
}
