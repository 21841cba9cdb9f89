// The blast of a grenade, a molotov, a rocket, a mine, a strong drone's shell or the decoy's
// burst: for half a second every enemy that enters its sphere (or stands in it when it goes off)
// takes its damage once and, when the blast stuns, may be stunned.
#pragma once

#include "battle/weapons/IExplosion.h"

class EnemyController;

class GrenadeExplosion : public IExplosion {
 public:
  static constexpr float kLifeTime = 0.5f;

  // The decoy's burst: damage, radius, stun seconds, stun on, the boss flag (kept, not passed on).
  void Seek(float dmg, float blastRadius, float stunTime, bool stun, bool stunBoss);

  void OnActivated() override;
  void OnTriggerEnter(engine::Collider& other) override;

  template <class S>
  static void Describe(engine::Fields<S>& f) {
    IExplosion::Describe(f);
  }

 protected:
  virtual void Hit(EnemyController& enemy);
};
