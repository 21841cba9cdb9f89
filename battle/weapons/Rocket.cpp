/*
 * Flies a rocket and ends it in a blast. SetFly stores the target and gives the first push, Tick
 * steers once isSeek is set, and the first solid or enemy contact spawns the explosion and
 * deactivates the object.
 */
#include "battle/weapons/Rocket.h"

#include "battle/pools/RocketExplosionPooling.h"
#include "battle/weapons/Grenade.h"
#include "battle/weapons/ProjectileContact.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(Rocket)

void Rocket::OnCreated() { rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>()); }

void Rocket::SetFly(engine::Vec3 target) {
  targetPos = target;
  isFlying = true;
  if (rb) rb->SetVelocity(transform().forward() * kLaunchSpeed);
  Invoke("Seek", kSeekDelay, [this] { Seek(); });
}

void Rocket::Tick() {
  if (!isSeek) return;
  if (rb) rb->SetVelocity(transform().forward() * kSpeed);
  const engine::Vec3 to = targetPos - transform().position();
  // Within 0.0001 units of the target there is no usable direction to face, so the heading stays.
  if (to.SqrMagnitude() < 1e-8f) return;
  const engine::Quat facing = engine::Quat::LookRotation(to);
  // A 0.02 s frame turns at most 900 * 0.02 = 18 degrees; the velocity follows on the next Tick.
  transform().SetRotation(
      engine::Quat::RotateTowards(transform().rotation(), facing, kTurnDegreesPerSecond * engine::Time::deltaTime()));
}

void Rocket::OnContact(engine::Collider& other) {
  // Once the first contact has deactivated the rocket, further ones are ignored, so it explodes
  // once.
  if (!gameObject().activeSelf() || !ProjectileContact::IsSolidOrEnemy(other.gameObject())) return;
  if (!isSpawnFx) {
    const engine::Vec3 at = transform().position();
    if (RocketExplosionPooling::HasInstance())
      if (GrenadeExplosion* blast = RocketExplosionPooling::Instance()->SpawExplosionFx(
              {at.x, Grenade::kBlastHeight, at.z}, radius, explosionDmg))
        blast->transform().SetLocalScale(transform().localScale());
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlayRocketExplosion();
  }
  gameObject().SetActive(false);
  CancelInvoke();
}
