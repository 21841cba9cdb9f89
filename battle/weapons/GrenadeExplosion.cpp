#include "battle/weapons/GrenadeExplosion.h"

#include "battle/enemies/EnemyController.h"
#include "battle/run/GAME_TAGS.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "services/ComponentExtension.h"

ENGINE_REGISTER_COMPONENT(GrenadeExplosion)

void GrenadeExplosion::Seek(float dmg, float blastRadius, float stunTime, bool stun, bool stunBoss) {
  Arm(dmg, blastRadius, true);
  _stunTime = stunTime;
  isStun = stun;
  isStun_Boss = stunBoss;
}

void GrenadeExplosion::OnActivated() {
  ComponentExtension::ActionWaitForSeconds(*this, kLifeTime, [this] { gameObject().SetActive(false); });
}

void GrenadeExplosion::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(GAME_TAGS::TagEnemy)) return;
  if (auto* enemy = other.gameObject().GetComponent<EnemyController>()) Hit(*enemy);
}

void GrenadeExplosion::Hit(EnemyController& enemy) { enemy.Beaten(damage, false, isStun, _stunTime, false); }
