// The strong drone's seeking bullets; a pooled one flies only while the heroine sees an enemy.
#pragma once

#include <vector>

#include "battle/weapons/BulletDroneS.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

class DroneSBulletPooling : public Tesk_Singleton<DroneSBulletPooling> {
 public:
  std::vector<engine::Ref<BulletDroneS>> rockets;
  bool isCreateNew = false;
  bool _isHadObject = false;

  engine::Vec3 targetPos{1, 1, 1};

  BulletDroneS* SpawDroneBullet(engine::Vec3 pos, float dmg, float radius);

  static void Describe(engine::Fields<DroneSBulletPooling>& f) {
    f("rockets", &DroneSBulletPooling::rockets);
    f("isCreateNew", &DroneSBulletPooling::isCreateNew);
  }
};
