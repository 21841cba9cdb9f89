#include "battle/weapons/MolotovFire.h"

#include "battle/enemies/EnemyController.h"
#include "battle/pools/NadeExplosionPooling.h"
#include "battle/run/GAME_TAGS.h"
#include "battle/run/ShapeRenderer.h"
#include "platform/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(MolotovFire)

void MolotovFire::OnCreated() { sCollider = engine::Ref<engine::SphereCollider>(GetComponent<engine::SphereCollider>()); }

void MolotovFire::Seek(float dmg, float time, engine::Vec3 at, float radius) {
  _damage = dmg;
  if (sCollider) sCollider->radius = radius;
  if (auto* ring = GetComponent<ShapeRenderer>()) ring->radius = radius;
  if (NadeExplosionPooling::HasInstance()) NadeExplosionPooling::Instance()->SpawExplosionFx(at, radius, dmg, true);
  Invoke("DisableFire", time, [this] { DisableFire(); });
}

void MolotovFire::OnTriggerStay(engine::Collider& other) {
  if (!other.gameObject().CompareTag(GAME_TAGS::TagEnemy)) return;
  if (auto* enemy = other.gameObject().GetComponent<EnemyController>()) enemy->Beaten(_damage, false, false, -1, false);
}
