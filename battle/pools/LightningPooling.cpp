/*
 * Takes a lightning strike at a point, loads it with damage and radius, then plays its effect and
 * sound. Growth is switched off, so strikes are limited to those already in the list.
 */
#include "battle/pools/LightningPooling.h"

#include "battle/pools/PoolSpawn.h"
#include "platform/anim/ParticleSystem.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(LightningPooling)

Lightning* LightningPooling::SpawnLightning(engine::Vec3 pos, float dmg, float radius) {
  return PoolSpawn::Take<Lightning>(
      rockets, false, _isHadObject, *this, pos,
      [&](Lightning& l) {
        l.explosionDmg = dmg;
        l.radius = radius;
        // Clears what an earlier use may have left set.
        l.isSpawnFx = false;
      },
      [](Lightning& l) {
        if (l.effectLightning)
          if (auto* fx = l.effectLightning->GetComponent<engine::ParticleSystem>()) fx->Play();
        if (SoundManager::HasInstance()) SoundManager::Instance()->PlayThrowExplosion();
      });
}
