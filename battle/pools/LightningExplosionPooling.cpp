/*
 * Takes a blast at the strike point, arms it with damage and radius, plays the sound and starts
 * its effect.
 */
#include "battle/pools/LightningExplosionPooling.h"

#include "battle/pools/PoolSpawn.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(LightningExplosionPooling)

LightningExplosion* LightningExplosionPooling::SpawExplosionFx(engine::Vec3 pos, float radius, float damage) {
  return PoolSpawn::Take<LightningExplosion>(
      lightningExplosion, isCreateNew, _isHadObject, *this, pos,
      [&](LightningExplosion& e) {
        e.Arm(damage, radius, true);
        // The sound is optional: without a SoundManager the blast goes ahead.
        if (SoundManager::HasInstance()) SoundManager::Instance()->PlayLightningExplosion();
      },
      [](LightningExplosion& e) { e.PlayEffect(); });
}
