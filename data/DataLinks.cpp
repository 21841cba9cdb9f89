#include "data/DataLinks.h"

namespace {
GAME_MODE standInMode = GAME_MODE::Campaign;
}

std::function<GAME_MODE()> DataLinks::currentMode;
std::function<void(GAME_MODE)> DataLinks::setupCurrentMode;
std::function<int()> DataLinks::maxEnergy;
std::function<void()> DataLinks::expansionGrantBought;
std::function<void()> DataLinks::gamePrepare;

void DataLinks::Reset() {
  standInMode = GAME_MODE::Campaign;
  currentMode = [] { return standInMode; };
  setupCurrentMode = [](GAME_MODE mode) { standInMode = mode; };
  maxEnergy = [] { return 50; };
  expansionGrantBought = [] {};
  gamePrepare = [] {};
}

namespace {
// Must stay below the link definitions: initialisation within a source file follows their order,
// and Reset assigns to them.
const bool linksReady [[maybe_unused]] = [] {
  DataLinks::Reset();
  return true;
}();
}  // namespace
