/*
 * Takes an enemy bullet from the pool at a given transform, turns and sets it up, then plays the
 * muzzle effect there.
 */
#include "battle/EnemyBulletPooling.h"

#include "battle/EffectPooler.h"
#include "battle/PoolSpawn.h"

ENGINE_REGISTER_COMPONENT(EnemyBulletPooling)

EnemyBullet* EnemyBulletPooling::SpawnBullet(engine::Transform& start, float Atk) {
  EnemyBullet* bullet =
      PoolSpawn::Take<EnemyBullet>(Bullets, isCreateNew, _isHadObject, *this, start.position(), [&](EnemyBullet& b) {
        b.transform().SetRotation(start.rotation());
        b.SetUp(Atk, 1);
      });
  // When the pool yields no bullet, no muzzle effect plays and the caller gets null.
  if (bullet) EffectPooler::Instance()->SpawnEnemyMuzzle(start.position(), start.rotation());
  return bullet;
}
