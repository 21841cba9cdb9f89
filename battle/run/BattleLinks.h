// What the battle core asks of neighbours that live elsewhere (the HUD, the heroine's aim and
// guide arrow, the escort, the mine skill, the daily director). Each neighbour installs its
// function when it exists; until then the stand-ins below do nothing or answer the built-in values.
#pragma once

#include <functional>
#include <optional>

#include "platform/engine/Math.h"

struct BattleLinks {
  // GamePanel.SetTextRoom(roomCurrent, rooms), UpdateEnemyCounter(killed, 0), ShowBossWarning.
  static std::function<void(int, int)> setTextRoom;
  static std::function<void(int, int)> updateEnemyCounter;
  static std::function<void()> showBossWarning;
  // PlayerMovement's guide arrow towards the next door.
  static std::function<void()> activeArrow;
  static std::function<void()> deActiveArrow;
  // HotGirl: stop walking to the gate and start the new-room routine.
  static std::function<void()> hotGirlStartNewRun;
  // ExplosiveMineSkill.CheckForRoomChanged, raised when a door has opened.
  static std::function<void()> checkForRoomChanged;
  // DailyModeManager.EventSpawnEnemy; empty while no daily director listens.
  static std::function<void()> dailySpawnEnemy;
  // The heroine: alive with an enemy in view; a uniformly random visible enemy's position (none
  // when she sees none); the position of her current target (none without one).
  static std::function<bool()> heroineSeesEnemy;
  static std::function<std::optional<engine::Vec3>()> randomVisibleTarget;
  static std::function<std::optional<engine::Vec3>()> currentTargetPosition;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};
