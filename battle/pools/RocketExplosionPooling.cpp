/*
 * Hands out rocket blasts from a list of their own, armed with damage and radius before
 * activation, the effect started after it.
 */
#include "battle/pools/RocketExplosionPooling.h"

#include "battle/pools/PoolSpawn.h"

ENGINE_REGISTER_COMPONENT(RocketExplosionPooling)

GrenadeExplosion* RocketExplosionPooling::SpawExplosionFx(engine::Vec3 pos, float radius, float damage) {
  return PoolSpawn::Take<GrenadeExplosion>(
      explosionFx, isCreateNew, _isHadObject, *this, pos, [&](GrenadeExplosion& e) { e.Arm(damage, radius, true); },
      [](GrenadeExplosion& e) { e.PlayEffect(); });
}
