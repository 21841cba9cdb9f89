#include "battle/weapons/Grenade.h"

#include "battle/pools/NadeExplosionPooling.h"
#include "battle/weapons/ProjectileContact.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(Grenade)

void Grenade::Spin(engine::Transform& t, float speed) {
  t.SetLocalEulerAngles(t.localEulerAngles() + t.forward() * (speed * engine::Time::deltaTime()));
}

void Grenade::Tick() { Spin(transform(), rotationSpeed); }

void Grenade::OnContact(engine::Collider& other) {
  if (!gameObject().activeSelf() || !ProjectileContact::IsSolidOrEnemy(other.gameObject())) return;
  const engine::Vec3 at = transform().position();
  if (NadeExplosionPooling::HasInstance())
    if (GrenadeExplosion* blast = NadeExplosionPooling::Instance()->SpawExplosionFx({at.x, kBlastHeight, at.z}, radius,
                                                                                  explosionDmg, false))
      blast->transform().SetLocalScale(transform().localScale());
  gameObject().SetActive(false);
}
