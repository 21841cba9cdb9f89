// An enemy of the run: takes damage through Beaten, dies at 1 health or less (counting the kill,
// clearing the room for a mini-boss, winning the level for the boss) and returns to its pool by
// deactivating itself. While it can reach the heroine it walks towards her.
#pragma once

#include "battle/enemies/EnemyMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class EnemyController : public engine::Component {
 public:
  // Frames between two path checks; the spawn stamp staggers enemies over them.
  static constexpr int kPathCheckFrames = 7;

  EnemyMode enemyMode = EnemyMode::Normal;
  EnemyType enemyType = EnemyType::MEELE;
  float base_hp = 100;
  float base_damage = 10;
  float Speed = 4;
  bool isCanPlayerDetect = true;
  int updateController = 1;

  float Health = 0;
  float MaxHealth = 0;
  bool isDead = false;

  // Stats come from the first set-up; later set-ups (a pooled enemy reused) only refill health.
  void SetUpEnemy(float multipler);
  void Beaten(float value, bool isCritDamage, bool canBeStunned, float stunTime, bool isOneHit);
  void Die();

  void OnActivated() override;
  void Tick() override;

  static void Describe(engine::Fields<EnemyController>& f) {
    f("enemyMode", &EnemyController::enemyMode);
    f("enemyType", &EnemyController::enemyType);
    f("base_hp", &EnemyController::base_hp);
    f("base_damage", &EnemyController::base_damage);
    f("Speed", &EnemyController::Speed);
  }

 private:
  void Chase();
  bool isSetUp_ = false;
};
