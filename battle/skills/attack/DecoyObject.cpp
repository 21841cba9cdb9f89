/*
 * Carries the decoy from standing to burst to fade, with one timer that Tick advances. SetUp
 * begins a round by resetting the flags and the timer, Tick calls Explosive once the life time has
 * passed, and a delayed step then ends the round by clearing isSpawned. The file-level reference
 * lets the position hook in EnemyLinks reach the present decoy.
 */
#include "battle/skills/attack/DecoyObject.h"

#include "battle/enemies/EnemyLinks.h"
#include "platform/engine/Engine.h"
#include "services/ComponentExtension.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(DecoyObject)

namespace {
engine::Ref<DecoyObject> current;
}

void DecoyObject::OnCreated() {
  Tesk_Singleton<DecoyObject>::OnCreated();
  current = engine::Ref<DecoyObject>(this);
  // The hook captures nothing and reads the reference at each call, so once the decoy is destroyed
  // it gives no position.
  EnemyLinks::decoyPosition = [] {
    const DecoyObject* decoy = current.Get();
    return decoy && decoy->isSpawned ? std::optional<engine::Vec3>(decoy->transform().position()) : std::nullopt;
  };
}

void DecoyObject::OnDestroyed() {
  // A newer decoy may have registered itself by now, and its entry must stay.
  if (current.Get() == this) current = {};
}

void DecoyObject::SetUp(float lifeTime, float radius, float stunTime, bool stunBoss) {
  if (modelObj) modelObj->SetActive(true);
  if (explosion) explosion->gameObject().SetActive(false);
  attributes.Range = radius;
  attributes.MaxHealth = kHealth;
  attributes.Health = kHealth;
  attributes.Damage = 0;
  isSpawned = true;
  _stunTime = stunTime;
  _lifeTime = lifeTime;
  isExplosived = false;
  timer = 0;
  isStunBoss = stunBoss;
  if (explosion) explosion->Seek(0, radius, stunTime, true, stunBoss);
}

void DecoyObject::Tick() {
  timer += engine::Time::deltaTime();
  if (xoay) xoay->transform().SetLocalEulerAngles({0, timer * kSpinDegreesPerSecond, 0});
  // isSpawned stays true for 0.2 seconds after the burst, so isExplosived is what bars a second
  // burst when the life time is shorter than that.
  if (timer >= _lifeTime && isSpawned && !isExplosived) Explosive();
}

void DecoyObject::Explosive() {
  timer = 0;
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayRadarExplosion();
  if (explosion) explosion->gameObject().SetActive(true);
  isExplosived = true;
  ComponentExtension::ActionWaitForSeconds(*this, kFadeAfterBurst, [this] {
    isSpawned = false;
    if (modelObj) modelObj->SetActive(false);
  });
}
