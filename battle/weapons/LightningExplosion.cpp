#include "battle/weapons/LightningExplosion.h"

#include "battle/enemies/EnemyController.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Random.h"

ENGINE_REGISTER_COMPONENT(LightningExplosion)

void LightningExplosion::OnActivated() {
  GrenadeExplosion::OnActivated();
  limitEnemyGetDamage = 0;
}

void LightningExplosion::Hit(EnemyController& enemy) {
  const int roll = engine::Random::Range(1, 101);
  const float chance = EquipmentManager::Instance()->gradleSkillHandler.GetAttackSkillOneHitChance();
  limitEnemyGetDamage += 1;
  bool oneHit = false;
  if (limitEnemyGetDamage <= kEnemiesHit)
    oneHit = chance >= static_cast<float>(roll);
  else
    damage = 0;
  enemy.Beaten(damage, false, isStun, -1, oneHit);
}
