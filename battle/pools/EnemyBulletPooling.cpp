/*
 * Takes a bullet at the muzzle, turns it the muzzle's way and sets it up with the given attack
 * value.
 */
#include "battle/pools/EnemyBulletPooling.h"

#include "battle/pools/EffectPooler.h"
#include "battle/pools/PoolSpawn.h"

ENGINE_REGISTER_COMPONENT(EnemyBulletPooling)

EnemyBullet* EnemyBulletPooling::SpawnBullet(engine::Transform& start, float Atk) {
  EnemyBullet* bullet =
      PoolSpawn::Take<EnemyBullet>(Bullets, isCreateNew, _isHadObject, *this, start.position(), [&](EnemyBullet& b) {
        b.transform().SetRotation(start.rotation());
        b.SetUp(Atk, 1);
      });
  // When the pool gives no bullet, no flash is shown either.
  if (bullet) EffectPooler::Instance()->SpawnEnemyMuzzle(start.position(), start.rotation());
  return bullet;
}
