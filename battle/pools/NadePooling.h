// The grenades; a throw flies to the heroine's current target in half a second.
#pragma once

#include <vector>

#include "battle/weapons/Grenade.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

class NadePooling : public Tesk_Singleton<NadePooling> {
 public:
  std::vector<engine::Ref<Grenade>> nades;
  bool isCreateNew = false;
  bool _isHadObject = false;

  static constexpr float kFlightTime = 0.5f;
  engine::Vec3 targetPos{1, 1, 1};

  // Never copies, whatever isCreateNew holds.
  Grenade* SpawnNade(engine::Vec3 pos, float dmg, float radius);
  // A launch velocity towards `target`, lifted 1.5 times above the ballistic arc.
  static engine::Vec3 CalculateVelocity(engine::Vec3 target, engine::Vec3 origin, float time);

  static void Describe(engine::Fields<NadePooling>& f) {
    f("nades", &NadePooling::nades);
    f("isCreateNew", &NadePooling::isCreateNew);
  }
};
