// The blast of a lightning strike: only the first two enemies it reaches take its damage, each
// with the equipped one-hit chance; every later one takes nothing.
#pragma once

#include "battle/weapons/GrenadeExplosion.h"

class LightningExplosion : public GrenadeExplosion {
 public:
  static constexpr int kEnemiesHit = 2;

  // Enemies this blast has reached so far.
  int limitEnemyGetDamage = 0;

  void OnActivated() override;

  static void Describe(engine::Fields<LightningExplosion>& f) { GrenadeExplosion::Describe(f); }

 protected:
  void Hit(EnemyController& enemy) override;
};
