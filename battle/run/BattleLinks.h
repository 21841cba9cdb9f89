// What the battle core asks of neighbours that are not built yet (the escort, the mine skill, the
// daily director). Each neighbour installs its function when it exists; until then the stand-ins
// below do nothing.
#pragma once

#include <functional>
#include <optional>

#include "platform/engine/Math.h"

struct BattleLinks {
  // HotGirl: stop walking to the gate and start the new-room routine.
  static std::function<void()> hotGirlStartNewRun;
  // ExplosiveMineSkill.CheckForRoomChanged, raised when a door has opened.
  static std::function<void()> checkForRoomChanged;
  // DailyModeManager.EventSpawnEnemy; empty while no daily director listens.
  static std::function<void()> dailySpawnEnemy;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};
