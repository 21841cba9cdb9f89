// What the data layer asks of its neighbours (the run's mode, the energy cap, the equipment
// totals, the grant track). Each neighbour installs its function when it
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
  // EquipmentManager.HasEquippedAllItems and the equipped copy's rank of a kind (-1: none).
  static std::function<bool()> hasEquippedAllItems;
  static std::function<int(int kind)> equippedRank;
  // BattlePanel.DoOpenExpansionGrant and, while it is open, the grant popup's rebuild.
  static std::function<void()> expansionGrantBought;
  // OnGameManager.GamePrepare, for the launch that routes a new player into the first level.
  static std::function<void()> gamePrepare;
  // EquipmentManager.Setup<Kind>ByRemoteConfig for a kind (0 guns .. 5 shoes).
  static std::function<void(int kind)> setupEquipmentByRemoteConfig;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};
