// A fighter's combat values (the heroine's, the decoy's) with the hit formula and the percent
// raisers of the support skills.
#pragma once

#include <functional>

#include "battle/enemies/EnemyMode.h"
#include "platform/engine/Math.h"

class IAttributes {
 public:
  // Reductions above this are cut back by the raisers (the run set-up applies no cap).
  static constexpr float kMaxReduceBeatenPercent = 60;

  float Damage = 0;
  float Health = 0;
  float MaxHealth = 0;
  float Armor = 0;
  float Range = 0;
  float immortalTime = 0;
  bool immortal = false;
  float healingPerSecond = 0;
  // Percent points for Normal (x), MiniBoss (y) and Boss (z) hits.
  engine::Vec3 reduceBeatenPercent;

  // Applies a hit; false when it was ignored (invulnerable). A landed hit takes at least 1, and
  // health at or below 1 is a death: health becomes 0 and onDie(true) runs.
  bool Beaten(EnemyMode mode, float damage, const std::function<void(bool)>& onDie);
  float GetReducedBeatenDamage(EnemyMode mode) const;
  void ReduceBeatenDamageInPercentage(int percent);

  void Healing(float amount);
  void HealingByPercent(float percent);
  void AddDamage(float amount) { Damage += amount; }
  void IncreaseDamageInPercentage(float percent);
  void IncreaseMaxHealthInPercentage(float percent);
  void Setup(float damage, float health, float armor, float range, float immortalSeconds, float healing,
             engine::Vec3 reducePercent);
};
