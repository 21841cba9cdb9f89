// The blasts of lightning strikes.
#pragma once

#include <vector>

#include "battle/weapons/LightningExplosion.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

// Keeps the blasts that SpawExplosionFx draws from, along with the switch for growing the list.
// Damage and radius come with each call and are not stored here.
class LightningExplosionPooling : public Tesk_Singleton<LightningExplosionPooling> {
 public:
  std::vector<engine::Ref<LightningExplosion>> lightningExplosion;
  bool isCreateNew = false;
  // Working flag for PoolSpawn::Take, left out of Describe.
  bool _isHadObject = false;

  LightningExplosion* SpawExplosionFx(engine::Vec3 pos, float radius, float damage);

  static void Describe(engine::Fields<LightningExplosionPooling>& f) {
    f("lightningExplosion", &LightningExplosionPooling::lightningExplosion);
    f("isCreateNew", &LightningExplosionPooling::isCreateNew);
  }
};
