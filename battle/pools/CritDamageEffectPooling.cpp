/*
 * Takes a flash from the pool at the hit point, gives it the current camera's rotation and plays
 * it.
 */
#include "battle/pools/CritDamageEffectPooling.h"

#include "battle/pools/PoolSpawn.h"
#include "platform/ui/Screen.h"

ENGINE_REGISTER_COMPONENT(CritDamageEffectPooling)

engine::ParticleSystem* CritDamageEffectPooling::SpawCritDamageEffect(engine::Vec3 pos) {
  return PoolSpawn::Take<engine::ParticleSystem>(
      CritsDamageEffects, isCreateNew, _isHadObject, *this, pos,
      [](engine::ParticleSystem& fx) {
        // With no screen there is no camera to copy, so the flash keeps its rotation.
        if (engine::Screen* screen = engine::Screen::Find())
          fx.transform().SetRotation(screen->CurrentCamera().rotation);
      },
      [](engine::ParticleSystem& fx) { fx.Play(); });
}
