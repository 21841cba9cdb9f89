// The flashes shown on critical hits, turned towards the camera.
#pragma once

#include <vector>

#include "framework/Tesk_Singleton.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

// Keeps the flashes that SpawCritDamageEffect draws from. The rotation is set at each spawn, so a
// reused flash does not keep the view of an earlier hit.
class CritDamageEffectPooling : public Tesk_Singleton<CritDamageEffectPooling> {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> CritsDamageEffects;
  bool isCreateNew = false;
  // Written for the take in progress, so Describe does not list it.
  bool _isHadObject = false;

  engine::ParticleSystem* SpawCritDamageEffect(engine::Vec3 pos);

  static void Describe(engine::Fields<CritDamageEffectPooling>& f) {
    f("CritsDamageEffects", &CritDamageEffectPooling::CritsDamageEffects);
    f("isCreateNew", &CritDamageEffectPooling::isCreateNew);
  }
};
