/*
 * Hands out a blast at a given point through PoolSpawn::Take. One callback arms it with the damage
 * and radius and plays the sound, the other starts its visual effect.
 */
#include "battle/pools/BulletDroneSExplsionPooling.h"

#include "battle/pools/PoolSpawn.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(BulletDroneSExplsionPooling)

GrenadeExplosion* BulletDroneSExplsionPooling::SpawExplosionBulletDroneSFx(engine::Vec3 pos, float radius,
                                                                           float damage) {
  return PoolSpawn::Take<GrenadeExplosion>(
      nadeExplosionFx, isCreateNew, _isHadObject, *this, pos,
      [&](GrenadeExplosion& e) {
        e.Arm(damage, radius, true);
        // Without a SoundManager the blast still goes off, just silently.
        if (SoundManager::HasInstance()) SoundManager::Instance()->PlayBulletDroneSExplosion();
      },
      [](GrenadeExplosion& e) { e.PlayEffect(); });
}
