// The lightning strikes of the lightning skill.
#pragma once

#include <vector>

#include "battle/weapons/Lightning.h"
#include "battle/pools/NadePooling.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

// Keeps the lightning strikes behind one shared instance and forwards its launch velocity to the
// grenade pool, so both follow the same gravity-based arc.
class LightningPooling : public Tesk_Singleton<LightningPooling> {
 public:
  std::vector<engine::Ref<Lightning>> rockets;
  bool isCreateNew = false;
  bool _isHadObject = false;

  // Never copies, whatever isCreateNew holds.
  Lightning* SpawnLightning(engine::Vec3 pos, float dmg, float radius);
  // `time` must be above 0, because the forwarded formula divides by it.
  static engine::Vec3 CalculateVelocity(engine::Vec3 target, engine::Vec3 origin, float time) {
    return NadePooling::CalculateVelocity(target, origin, time);
  }

  static void Describe(engine::Fields<LightningPooling>& f) {
    f("rockets", &LightningPooling::rockets);
    f("isCreateNew", &LightningPooling::isCreateNew);
  }
};
