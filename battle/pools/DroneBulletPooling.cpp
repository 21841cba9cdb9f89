/*
 * Takes a bullet from the pool at a point and clears its playerBullet flag before use.
 */
#include "battle/pools/DroneBulletPooling.h"

#include "battle/pools/PoolSpawn.h"

ENGINE_REGISTER_COMPONENT(DroneBulletPooling)

IBullet* DroneBulletPooling::SpawDroneBullet(engine::Vec3 pos) {
  return PoolSpawn::Take<IBullet>(droneBullets, isCreateNew, _isHadObject, *this, pos,
                                  [](IBullet& b) { b.playerBullet = false; });
}
