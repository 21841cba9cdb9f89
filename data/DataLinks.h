// What the data layer asks of its neighbours (the run's mode, the energy cap, the grant
// track). Each neighbour installs its function when it
// exists; until then the stand-in below answers with the least the data layer needs.
#pragma once

#include <functional>

#include "data/GameEnums.h"

struct DataLinks {
  // The run's kind (GameModeConfigs); the stand-in keeps it in memory.
  static std::function<GAME_MODE()> currentMode;
  static std::function<void(GAME_MODE)> setupCurrentMode;
  // EnergySystem.maxEnergy; the stand-in answers 50.
  static std::function<int()> maxEnergy;
  // BattlePanel.DoOpenExpansionGrant (the open grant popup is rebuilt directly).
  static std::function<void()> expansionGrantBought;
  // OnGameManager.GamePrepare, for the launch that routes a new player into the first level.
  static std::function<void()> gamePrepare;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};
