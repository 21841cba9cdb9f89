// The plain drone's bullets; the drone aims and arms the bullet it gets.
#pragma once

#include <vector>

#include "battle/weapons/IBullet.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

class DroneBulletPooling : public Tesk_Singleton<DroneBulletPooling> {
 public:
  std::vector<engine::Ref<IBullet>> droneBullets;
  bool isCreateNew = false;
  bool _isHadObject = false;

  IBullet* SpawDroneBullet(engine::Vec3 pos);

  static void Describe(engine::Fields<DroneBulletPooling>& f) {
    f("droneBullets", &DroneBulletPooling::droneBullets);
    f("isCreateNew", &DroneBulletPooling::isCreateNew);
  }
};
