// What the enemies ask of neighbours that are not part of the battle core: the decoy they chase
// instead of the heroine, and the escort they hit. Each neighbour installs its function when it
// exists; the stand-ins give no decoy and no escort.
#pragma once

#include <functional>
#include <optional>

#include "platform/engine/Math.h"

struct EnemyLinks {
  // DecoyObject: its position while one is out.
  static std::function<std::optional<engine::Vec3>()> decoyPosition;
  // HotGirl.Beaten: a body hit on the escort; HotGirl.GetPosSkillOfBoss: where a boss's sweep
  // is about to strike, so the escort keeps out of it.
  static std::function<void(float)> companionBeaten;
  static std::function<void(engine::Vec3)> companionAvoidBossSkill;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};
