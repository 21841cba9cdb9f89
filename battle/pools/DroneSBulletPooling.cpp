/*
 * Looks for the first inactive bullet, places it and gives it damage and radius; when none is free
 * it may make a copy instead.
 */
#include "battle/pools/DroneSBulletPooling.h"

#include "battle/heroine/Player.h"
#include "battle/pools/PoolSpawn.h"

ENGINE_REGISTER_COMPONENT(DroneSBulletPooling)

BulletDroneS* DroneSBulletPooling::SpawDroneBullet(engine::Vec3 pos, float dmg, float radius) {
  for (const auto& element : rockets) {
    BulletDroneS* bullet = element.Get();
    if (!bullet) continue;
    if (bullet->gameObject().activeSelf()) {
      _isHadObject = false;
      continue;
    }
    bullet->transform().SetPosition(pos);
    bullet->Seek(dmg, radius);
    _isHadObject = true;
    // Returning before activation leaves the bullet inactive, so the next call finds it free and
    // sets it again.
    if (!Player::SeesEnemy()) return nullptr;
    bullet->gameObject().SetActive(true);
    return bullet;
  }
  if (!isCreateNew) return nullptr;
  BulletDroneS* copy = PoolSpawn::Copy(rockets, *this);
  if (!copy) return nullptr;
  copy->transform().SetPosition(pos);
  copy->Seek(dmg, radius);
  copy->gameObject().SetActive(true);
  return copy;
}
