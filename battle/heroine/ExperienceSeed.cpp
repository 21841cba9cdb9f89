/*
 * Counts down the seed's lifetime and steers it by setting its body's velocity, while contact with
 * the player ends it early. Each ending deactivates the object, and activation refills the
 * lifetime, so the same seed can be used again.
 */
#include "battle/heroine/ExperienceSeed.h"

#include "battle/heroine/Player.h"
#include "battle/run/GAME_TAGS.h"
#include "battle/run/OnGameManager.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(ExperienceSeed)

void ExperienceSeed::OnCreated() {
  if (!rb) rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
}

void ExperienceSeed::Tick() {
  lifeLeft_ -= engine::Time::deltaTime();
  if (lifeLeft_ <= 0) {
    gameObject().SetActive(false);
    return;
  }
  // Between checks, and outside the loot radius, the body keeps the velocity it last got.
  if (engine::Time::frameCount() % kCheckFrames != 0 || !Player::HasInstance()) return;
  const engine::Vec3 to = Player::Instance()->transform().position() - transform().position();
  distanceToPlayer = to.Magnitude();
  if (distanceToPlayer > Player::Instance()->LootRadius()) return;
  // An offset of (3, 0, 4) has length 5 and gives velocity (12, 0, 16). The tiny-distance case
  // avoids dividing by zero.
  if (rb) rb->SetVelocity(distanceToPlayer < 0.00001f ? engine::Vec3{} : to / distanceToPlayer * kPullSpeed);
}

void ExperienceSeed::OnContactEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(GAME_TAGS::TagPlayer)) return;
  Player* hero = other.gameObject().GetComponent<Player>();
  // After her death or the run's end a seed is picked up for nothing.
  const bool counts = hero && hero->isLive && hero->playerData && !OnGameManager::Instance()->IsEnded();
  if (counts) hero->playerData->UpdateExp();
  gameObject().SetActive(false);
}
