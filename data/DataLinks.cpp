#include "data/DataLinks.h"

namespace {
GAME_MODE standInMode = GAME_MODE::Campaign;
}

std::function<GAME_MODE()> DataLinks::currentMode;
std::function<void(GAME_MODE)> DataLinks::setupCurrentMode;
std::function<int()> DataLinks::maxEnergy;
std::function<bool()> DataLinks::hasEquippedAllItems;
std::function<int(int)> DataLinks::equippedRank;
std::function<void()> DataLinks::expansionGrantBought;
std::function<void()> DataLinks::gamePrepare;
std::function<void(int)> DataLinks::setupEquipmentByRemoteConfig;

void DataLinks::Reset() {
  standInMode = GAME_MODE::Campaign;
  currentMode = [] { return standInMode; };
  setupCurrentMode = [](GAME_MODE mode) { standInMode = mode; };
  maxEnergy = [] { return 50; };
  hasEquippedAllItems = [] { return false; };
  equippedRank = [](int) { return -1; };
  expansionGrantBought = [] {};
  gamePrepare = [] {};
  setupEquipmentByRemoteConfig = [](int) {};
}

namespace {
const bool linksReady [[maybe_unused]] = [] {
  DataLinks::Reset();
  return true;
}();
}  // namespace
