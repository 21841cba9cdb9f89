// The blasts of grenades, molotovs, drone bullets and mines, from one list.
#pragma once

#include <vector>

#include "battle/weapons/GrenadeExplosion.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

class NadeExplosionPooling : public Tesk_Singleton<NadeExplosionPooling> {
 public:
  std::vector<engine::Ref<GrenadeExplosion>> nadeExplosionFx;
  bool isCreateNew = false;
  bool _isHadObject = false;

  // A molotov's blast is only seen: its hit sphere stays off.
  GrenadeExplosion* SpawExplosionFx(engine::Vec3 pos, float radius, float damage, bool isMolotov);
  GrenadeExplosion* SpawnMineExplosionFx(engine::Vec3 pos, float radius, float damage);

  static void Describe(engine::Fields<NadeExplosionPooling>& f) {
    f("nadeExplosionFx", &NadeExplosionPooling::nadeExplosionFx);
    f("isCreateNew", &NadeExplosionPooling::isCreateNew);
  }
};
