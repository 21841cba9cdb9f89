// An enemy's numbers: computed once per enemy object at its first set-up from the level factor,
// the difficulty rate, the challenge row being played and the heroine's equipped grades; every
// later set-up only refills health. Also the health intake and the health bar's updates.
#pragma once

#include <functional>

#include "battle/effects/HpBar.h"
#include "battle/enemies/EnemyMode.h"
#include "data/SpawnAssets.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class EnemyData : public engine::Component {
 public:
  EnemyType enemyType = EnemyType::MEELE;
  EnemyMode mode = EnemyMode::Normal;
  engine::Ref<HpBar> hpBar;
  bool isSetupFirst = false;
  float Damage = 0;
  float Health = 0;
  float MaxHealth = 0;
  float Speed = 4;
  // Seconds of pause after each attack (and the bosses' attack timings).
  float FireRate = 2;
  float base_damage = 0;
  float base_hp = 0;
  float Range = 8;

  void SetUpData(float multipler);
  // Takes `_damage` off; at 1 health or less health becomes 0 and died(true) runs, else died(false).
  void Beaten(float _damage, const std::function<void(bool)>& died);
  // The same without the callback: true when the hit killed. Hits come hundreds a step in a
  // crowd, so the enemy's own hit path takes this one.
  bool TakeHit(float _damage);
  void CheckEnemyInChallengeMode();
  void CheckPlayerEquippedItemInfluence();
  float GetDamage() const { return Damage; }
  float GetAttackRange() const { return Range; }

  // The difficulty row of the challenge being played; none (with a log line) when the challenge
  // data has no such row.
  static const ChallengeDifficulty* PlayedChallengeRow();

  static void Describe(engine::Fields<EnemyData>& f) {
    f("enemyType", &EnemyData::enemyType);
    f("mode", &EnemyData::mode);
    f("hpBar", &EnemyData::hpBar);
    f("Damage", &EnemyData::Damage);
    f("Speed", &EnemyData::Speed);
    f("FireRate", &EnemyData::FireRate);
    f("base_damage", &EnemyData::base_damage);
    f("base_hp", &EnemyData::base_hp);
    f("Range", &EnemyData::Range);
  }
};
