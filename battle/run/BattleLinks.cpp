#include "battle/run/BattleLinks.h"

std::function<void(int, int)> BattleLinks::setTextRoom;
std::function<void(int, int)> BattleLinks::updateEnemyCounter;
std::function<void()> BattleLinks::showBossWarning;
std::function<void()> BattleLinks::activeArrow;
std::function<void()> BattleLinks::deActiveArrow;
std::function<void()> BattleLinks::hotGirlStartNewRun;
std::function<void()> BattleLinks::checkForRoomChanged;
std::function<void()> BattleLinks::dailySpawnEnemy;
std::function<bool()> BattleLinks::heroineSeesEnemy;
std::function<std::optional<engine::Vec3>()> BattleLinks::randomVisibleTarget;
std::function<std::optional<engine::Vec3>()> BattleLinks::currentTargetPosition;

void BattleLinks::Reset() {
  setTextRoom = [](int, int) {};
  updateEnemyCounter = [](int, int) {};
  showBossWarning = [] {};
  activeArrow = [] {};
  deActiveArrow = [] {};
  hotGirlStartNewRun = [] {};
  checkForRoomChanged = [] {};
  dailySpawnEnemy = nullptr;
  heroineSeesEnemy = [] { return false; };
  randomVisibleTarget = [] { return std::optional<engine::Vec3>(); };
  currentTargetPosition = [] { return std::optional<engine::Vec3>(); };
}

namespace {
const bool linksReady [[maybe_unused]] = (BattleLinks::Reset(), true);
}
