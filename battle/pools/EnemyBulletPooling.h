// The enemies' bullets; each shot also shows a muzzle flash from the effect pool.
#pragma once

#include <vector>

#include "battle/enemies/EnemyBullet.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

class EnemyBulletPooling : public Tesk_Singleton<EnemyBulletPooling> {
 public:
  std::vector<engine::Ref<EnemyBullet>> Bullets;
  bool isCreateNew = false;
  bool _isHadObject = false;

  EnemyBullet* SpawnBullet(engine::Transform& start, float Atk);

  static void Describe(engine::Fields<EnemyBulletPooling>& f) {
    f("Bullets", &EnemyBulletPooling::Bullets);
    f("isCreateNew", &EnemyBulletPooling::isCreateNew);
  }
};
