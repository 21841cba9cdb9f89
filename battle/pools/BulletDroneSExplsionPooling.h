// The blasts of the strong drone's bullets.
#pragma once

#include <vector>

#include "battle/weapons/GrenadeExplosion.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

// Keeps the list of blasts that the spawn call draws from, with the switch that says whether a
// busy list may grow. The caller gives damage and radius anew for each blast.
class BulletDroneSExplsionPooling : public Tesk_Singleton<BulletDroneSExplsionPooling> {
 public:
  std::vector<engine::Ref<GrenadeExplosion>> nadeExplosionFx;
  bool isCreateNew = false;
  // Working flag handed to PoolSpawn::Take; Describe leaves it out.
  bool _isHadObject = false;

  GrenadeExplosion* SpawExplosionBulletDroneSFx(engine::Vec3 pos, float radius, float damage);

  static void Describe(engine::Fields<BulletDroneSExplsionPooling>& f) {
    f("nadeExplosionFx", &BulletDroneSExplsionPooling::nadeExplosionFx);
    f("isCreateNew", &BulletDroneSExplsionPooling::isCreateNew);
  }
};
