// The small hit effects: one-hit kills, shotgun impacts and enemy muzzle flashes, one list each.
// A busy list always grows: these effects are never skipped.
#pragma once

#include <vector>

#include "framework/Tesk_Singleton.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

// The named spawn calls differ in the list they use and in where the rotation comes from; they all
// forward to SpawnThatFx, which does the work. Their results are dropped, so a caller that needs
// the effect itself calls SpawnThatFx.
class EffectPooler : public Tesk_Singleton<EffectPooler> {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> onehitEffects;
  std::vector<engine::Ref<engine::ParticleSystem>> shotgunImpactEffects;
  std::vector<engine::Ref<engine::ParticleSystem>> enemyMuzzleFxs;
  // The copy made last.
  engine::Ref<engine::ParticleSystem> temp;

  // The list is passed by reference because a copy made when it is busy is added to it for later
  // reuse.
  engine::ParticleSystem* SpawnThatFx(std::vector<engine::Ref<engine::ParticleSystem>>& list, engine::Vec3 pos,
                                      engine::Quat rotation);
  void SpawnOneHitEffects(engine::Vec3 pos, engine::Quat rotation) { SpawnThatFx(onehitEffects, pos, rotation); }
  void SpawnShotgunImpact(engine::Vec3 pos, engine::Quat rotation) { SpawnThatFx(shotgunImpactEffects, pos, rotation); }
  void SpawnEnemyMuzzle(engine::Vec3 pos, engine::Quat rotation) { SpawnThatFx(enemyMuzzleFxs, pos, rotation); }
  void SpawnEnemyMuzzleFx(const engine::Transform& t) { SpawnThatFx(enemyMuzzleFxs, t.position(), t.rotation()); }
  // With no direction given, the impact gets a default rotation, which also replaces the one left
  // from an earlier use.
  void SpawnShotGunImpactFx(engine::Vec3 pos) { SpawnThatFx(shotgunImpactEffects, pos, engine::Quat()); }

  static void Describe(engine::Fields<EffectPooler>& f) {
    f("onehitEffects", &EffectPooler::onehitEffects);
    f("shotgunImpactEffects", &EffectPooler::shotgunImpactEffects);
    f("enemyMuzzleFxs", &EffectPooler::enemyMuzzleFxs);
  }

 private:
  bool hadObject_ = false;
};
