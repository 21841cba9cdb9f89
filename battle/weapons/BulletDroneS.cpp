#include "battle/weapons/BulletDroneS.h"

#include "battle/pools/NadeExplosionPooling.h"
#include "battle/weapons/Grenade.h"
#include "battle/weapons/ProjectileContact.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(BulletDroneS)

void BulletDroneS::OnCreated() { rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>()); }

void BulletDroneS::PhysicsTick() {
  if (rb) rb->SetVelocity(transform().forward() * speed);
  lifeLeft -= engine::Time::fixedDeltaTime();
  if (lifeLeft <= 0) gameObject().SetActive(false);
}

void BulletDroneS::OnContact(engine::Collider& other) {
  // The heroine, her drone, pickups and other blasts are passed through.
  if (!gameObject().activeSelf() || !ProjectileContact::IsSolidOrEnemy(other.gameObject())) return;
  if (!isSpawnFx) {
    const engine::Vec3 at = transform().position();
    if (NadeExplosionPooling::HasInstance())
      if (GrenadeExplosion* blast = NadeExplosionPooling::Instance()->SpawExplosionFx(
              {at.x, Grenade::kBlastHeight, at.z}, radius, damage, false))
        blast->transform().SetLocalScale(transform().localScale());
  }
  gameObject().SetActive(false);
}
