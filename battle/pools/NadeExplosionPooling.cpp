/*
 * Hands out blasts from one list: damage and radius are set before the object is activated, and
 * the effect is played once it is active.
 */
#include "battle/pools/NadeExplosionPooling.h"

#include "battle/pools/PoolSpawn.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(NadeExplosionPooling)

GrenadeExplosion* NadeExplosionPooling::SpawExplosionFx(engine::Vec3 pos, float radius, float damage, bool isMolotov) {
  return PoolSpawn::Take<GrenadeExplosion>(
      nadeExplosionFx, isCreateNew, _isHadObject, *this, pos,
      [&](GrenadeExplosion& e) {
        e.Arm(damage, radius, !isMolotov);
        // This return leaves only the callback; activation and the effect still follow, just
        // without sound.
        if (!SoundManager::HasInstance()) return;
        if (isMolotov)
          SoundManager::Instance()->PlayMolotovExplosion();
        else
          SoundManager::Instance()->PlayGrenadeExplosion();
      },
      [](GrenadeExplosion& e) { e.PlayEffect(); });
}

GrenadeExplosion* NadeExplosionPooling::SpawnMineExplosionFx(engine::Vec3 pos, float radius, float damage) {
  // No sound is played here, unlike in SpawExplosionFx.
  return PoolSpawn::Take<GrenadeExplosion>(
      nadeExplosionFx, isCreateNew, _isHadObject, *this, pos, [&](GrenadeExplosion& e) { e.Arm(damage, radius, true); },
      [](GrenadeExplosion& e) { e.PlayEffect(); });
}
