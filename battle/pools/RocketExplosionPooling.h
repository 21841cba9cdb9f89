// The rockets' blasts (silent: the rocket makes its own sound).
#pragma once

#include <vector>

#include "battle/weapons/GrenadeExplosion.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

// This list is separate from the one in NadeExplosionPooling, so running out of free blasts in one
// does not starve the other.
class RocketExplosionPooling : public Tesk_Singleton<RocketExplosionPooling> {
 public:
  std::vector<engine::Ref<GrenadeExplosion>> explosionFx;
  // When true, a fully busy list grows by a copy of element 0 instead of yielding null.
  bool isCreateNew = false;
  bool _isHadObject = false;

  GrenadeExplosion* SpawExplosionFx(engine::Vec3 pos, float radius, float damage);

  static void Describe(engine::Fields<RocketExplosionPooling>& f) {
    f("explosionFx", &RocketExplosionPooling::explosionFx);
    f("isCreateNew", &RocketExplosionPooling::isCreateNew);
  }
};
