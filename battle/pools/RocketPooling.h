// The rockets of the rocket skill; one is launched only at a visible enemy.
#pragma once

#include <vector>

#include "battle/weapons/Rocket.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

class RocketPooling : public Tesk_Singleton<RocketPooling> {
 public:
  std::vector<engine::Ref<Rocket>> rockets;
  bool isCreateNew = false;
  bool _isHadObject = false;

  engine::Vec3 targetPos{1, 1, 1};

  // Never copies; with no enemy in view nothing is launched and the rocket stays in the pool.
  Rocket* SpawnRocket(engine::Vec3 pos, float dmg, float radius);

  static void Describe(engine::Fields<RocketPooling>& f) {
    f("rockets", &RocketPooling::rockets);
    f("isCreateNew", &RocketPooling::isCreateNew);
  }
};
