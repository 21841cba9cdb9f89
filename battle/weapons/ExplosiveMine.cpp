#include "battle/weapons/ExplosiveMine.h"

#include "battle/pools/NadeExplosionPooling.h"
#include "battle/run/GAME_TAGS.h"
#include "platform/physics/Collider.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(ExplosiveMine)

void ExplosiveMine::OnCreated() {
  if (auto* area = GetComponent<engine::Collider>()) area->isTrigger = true;
}

void ExplosiveMine::OnTriggerEnter(engine::Collider& other) {
  if (!gameObject().activeSelf() || !other.gameObject().CompareTag(GAME_TAGS::TagEnemy)) return;
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayExplosiveMine(true);
  gameObject().SetActive(false);
  if (NadeExplosionPooling::HasInstance())
    NadeExplosionPooling::Instance()->SpawnMineExplosionFx(transform().position(), radius, damg);
  if (callback) {
    // The skill may lay the next mine (and re-arm this one) from inside the call.
    const std::function<void()> call = callback;
    call();
  }
}
