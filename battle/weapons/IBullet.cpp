#include "battle/weapons/IBullet.h"

#include "battle/pools/EffectPooler.h"
#include "battle/enemies/EnemyController.h"
#include "battle/run/GAME_TAGS.h"
#include "battle/weapons/ProjectileContact.h"
#include "battle/heroine/Player.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(IBullet)

void IBullet::OnCreated() { rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>()); }

void IBullet::OnActivated() {
  lifeLeft = kLifeTime;
  if (bullet) bullet->Play();
}

void IBullet::Aim(const engine::Transform* target, int bulletNumber, bool fromPool) {
  bulletID = bulletNumber;
  if (!target) return;
  targetPos = target->position();
  const engine::Vec3 from = transform().position();
  if (engine::Vec3{targetPos.x - from.x, 0, targetPos.z - from.z}.SqrMagnitude() > 1e-10f)
    transform().LookAt({targetPos.x, from.y, targetPos.z});
  const float spread = fromPool ? kSpreadPooled : kSpreadNew;
  if (bulletNumber == 1) transform().Rotate({0, -spread, 0});
  else if (bulletNumber == 2) transform().Rotate({0, spread, 0});
}

void IBullet::SetBulletSize(engine::Vec3 size) {
  if (bullet) bullet->transform().SetLocalScale(size);
}

void IBullet::PhysicsTick() {
  if (!rb) rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
  // Bullets stop with her, and their flight time stands still until she is back.
  if (!Player::HasInstance() || !Player::Instance()->isLive) {
    if (rb) rb->SetVelocity({});
    return;
  }
  if (rb) rb->SetVelocity(transform().forward() * speed);
  lifeLeft -= engine::Time::fixedDeltaTime();
  // A miss into open space would otherwise never come back, and the pool would run dry.
  if (lifeLeft <= 0) gameObject().SetActive(false);
}

void IBullet::OnContactEnter(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  if (go.CompareTag(GAME_TAGS::TagEnemy)) {
    if (playerBullet) {
      CalculatePlayerDamage(other);
    } else if (auto* enemy = go.GetComponent<EnemyController>()) {
      enemy->Beaten(damage, false, false, -1, false);
    }
    Deactive();
  } else if (ProjectileContact::IsSolid(go)) {
    Deactive();
  }
}

void IBullet::CalculatePlayerDamage(engine::Collider& other) {
  auto* enemy = other.gameObject().GetComponent<EnemyController>();
  if (!enemy) return;
  const int oneHitRoll = engine::Random::Range(1, 101);
  const EquipmentManager* equipment = EquipmentManager::Instance();
  const float oneHitChance = equipment->gradleSkillHandler.GetAttackSkillOneHitChance();
  const int critRoll = engine::Random::Range(1, 101);
  const int critRatio = equipment->TotalCritDamageRatio();
  float critBonus = 0;
  if (critRoll < critRatio && critRatio > 10) critBonus = static_cast<float>(equipment->TotalCritDamagePercent()) / 100.0f;
  if (critRoll < critRatio) damage += static_cast<float>(static_cast<int>(critBonus * damage));
  enemy->Beaten(damage, critBonus > 0, true, -1, oneHitChance >= static_cast<float>(oneHitRoll));
}

void IBullet::Deactive() {
  gameObject().SetActive(false);
  if (id == kShotgunKind && EffectPooler::HasInstance())
    EffectPooler::Instance()->SpawnShotGunImpactFx(transform().position());
}
