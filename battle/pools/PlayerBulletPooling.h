// The heroine's bullets, one list per bullet kind, made up front from the kind's template.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/weapons/IBullet.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"

class PlayerBulletPooling : public Tesk_Singleton<PlayerBulletPooling> {
 public:
  // Template names by bullet kind.
  std::vector<std::string> bulletsToSpawn;
  int startBulletAmount = 0;
  std::map<int, std::vector<engine::Ref<IBullet>>> Bullets;
  bool isCreateNew = true;
  bool _isHadObject = false;

  void OnFirstFrame() override;
  IBullet* SpawnBullet(float scaleSize, int typeBullet, engine::Transform& pos, float damage,
                       const engine::Transform* target, int bulletID);

  static void Describe(engine::Fields<PlayerBulletPooling>& f) {
    f("bulletsToSpawn", &PlayerBulletPooling::bulletsToSpawn);
    f("startBulletAmount", &PlayerBulletPooling::startBulletAmount);
    f("isCreateNew", &PlayerBulletPooling::isCreateNew);
  }

 private:
  // Kinds already reported as having no list: the gun asks on every shot.
  std::set<int> reported_;
};
