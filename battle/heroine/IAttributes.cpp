/*
 * Keeps a fighter's values and changes them in place; Setup fills them before hits, healing and
 * raises work on them. Beaten uses the reduction for the attacker's mode, which
 * ReduceBeatenDamageInPercentage can raise.
 */
#include "battle/heroine/IAttributes.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"

bool IAttributes::Beaten(EnemyMode mode, float damage, const std::function<void(bool)>& onDie) {
  if (immortal) return false;
  const float reduction = Armor + damage * GetReducedBeatenDamage(mode) / 100.0f;
  // With damage 50, Armor 5 and 20 percent, the reduction is 15 and 35 is taken. With Armor 60 it
  // is capped at 49, leaving 1.
  const float taken = damage - std::min(reduction, damage - 1.0f);
  Health -= taken;
  const bool died = Health <= 1;
  if (died) Health = 0;
  // The callback runs for every landed hit, with false when the fighter survives.
  if (onDie) onDie(died);
  return true;
}

float IAttributes::GetReducedBeatenDamage(EnemyMode mode) const {
  switch (mode) {
    case EnemyMode::Normal: return reduceBeatenPercent.x;
    case EnemyMode::MiniBoss: return reduceBeatenPercent.y;
    case EnemyMode::Boss: return reduceBeatenPercent.z;
  }
  engine::Log::Info("SOMETHING'S WRONG");
  return 0;
}

void IAttributes::ReduceBeatenDamageInPercentage(int percent) {
  for (float* r : {&reduceBeatenPercent.x, &reduceBeatenPercent.y, &reduceBeatenPercent.z}) {
    *r += static_cast<float>(percent);
    // The cap applies to the sum: 55 plus 10 becomes 60, and a starting 70 drops to 60 at the
    // first raise.
    if (*r > kMaxReduceBeatenPercent) *r = kMaxReduceBeatenPercent;
  }
}

void IAttributes::Healing(float amount) { Health = std::min(MaxHealth, Health + amount); }

void IAttributes::HealingByPercent(float percent) { Health = std::min(MaxHealth, Health + MaxHealth * percent / 100.0f); }

// Raises compound: two of 10 percent turn 100 into 121.
void IAttributes::IncreaseDamageInPercentage(float percent) { Damage = Damage * (1.0f + percent / 100.0f); }

// Health is left alone, so the added room has to be healed.
void IAttributes::IncreaseMaxHealthInPercentage(float percent) { MaxHealth = MaxHealth * (1.0f + percent / 100.0f); }

void IAttributes::Setup(float damage, float health, float armor, float range, float immortalSeconds, float healing,
                        engine::Vec3 reducePercent) {
  Damage = damage;
  Health = health;
  MaxHealth = health;
  Armor = armor;
  Range = range;
  immortalTime = immortalSeconds;
  immortal = false;
  healingPerSecond = healing;
  reduceBeatenPercent = reducePercent;
}
