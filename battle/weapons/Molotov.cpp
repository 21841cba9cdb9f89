#include "battle/weapons/Molotov.h"

#include "battle/pools/MolotovFirePooling.h"
#include "battle/weapons/Grenade.h"
#include "battle/weapons/ProjectileContact.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "services/ComponentExtension.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(Molotov)

void Molotov::Seek(float dmg, float fireTime, float fireRadius, float vfxScale) {
  molotovFireDmg = dmg;
  timeLife = fireTime;
  _radius = fireRadius;
  _fireVfxRadius = vfxScale;
}

void Molotov::OnCreated() { rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>()); }

void Molotov::Tick() { Grenade::Spin(transform(), rotationSpeed); }

void Molotov::OnTriggerEnter(engine::Collider& other) {
  if (!ProjectileContact::IsSolid(other.gameObject())) return;
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayBrokeMolotov();
  const engine::Vec3 at = transform().position();
  const engine::Vec3 ground{at.x, 0, at.z};
  if (MolotovFirePooling::HasInstance())
    if (MolotovFire* fire = MolotovFirePooling::Instance()->SpawnMolotovFire(ground)) {
      fire->transform().SetLocalScale(transform().localScale());
      if (fire->molotovFireFx) fire->molotovFireFx->transform().SetLocalScale({_fireVfxRadius, _fireVfxRadius, _fireVfxRadius});
      fire->Seek(molotovFireDmg, timeLife, ground, _radius);
      if (fire->molotovFireFx)
        if (auto* fx = fire->molotovFireFx->GetComponent<engine::ParticleSystem>()) fx->Play();
    }
  // A second contact within this moment starts a second fire.
  ComponentExtension::ActionWaitForSeconds(*this, kBreakTime, [this] { gameObject().SetActive(false); });
}
