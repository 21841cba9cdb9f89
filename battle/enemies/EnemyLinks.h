// What the enemies ask of neighbours that are not part of the battle core: the equipped grades
// that weaken them (percents summed over the equipped items) and the stun seconds, the decoy
// they chase instead of the heroine, and the escort they hit. Each neighbour installs its
// function when it exists; the stand-ins give no grades, no decoy and no escort.
#pragma once

#include <functional>
#include <optional>

#include "platform/engine/Math.h"

struct EnemyLinks {
  // GradleSkillHandler: the pause after a normal enemy's or a boss's attack grows by these.
  static std::function<float()> decreaseEnemyAtkSpeedPercent;
  static std::function<float()> decreaseBossAtkSpeedPercent;
  // GradleSkillHandler: health and speed taken off normal enemies, mini-bosses and bosses.
  static std::function<float()> reduceEnemyHPPercent;
  static std::function<float()> reduceMiniBossHPPercent;
  static std::function<float()> reduceBossHpPercent;
  static std::function<float()> slowEnemyPercent;
  static std::function<float()> slowMiniBossPercent;
  static std::function<float()> slowBossPercent;
  // EquipmentManager.TotalStunTime: stun seconds for normal enemies (x) and mini-bosses (y).
  static std::function<engine::Vec2()> totalStunTime;
  // DecoyObject: its position while one is out.
  static std::function<std::optional<engine::Vec3>()> decoyPosition;
  // HotGirl.Beaten: a body hit on the escort; HotGirl.GetPosSkillOfBoss: where a boss's sweep
  // is about to strike, so the escort keeps out of it.
  static std::function<void(float)> companionBeaten;
  static std::function<void(engine::Vec3)> companionAvoidBossSkill;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};
