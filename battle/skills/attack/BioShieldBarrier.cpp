/*
 * Switches off objects tagged as enemy bullets when they enter the trigger and counts them,
 * ignoring everything else.
 */
#include "battle/skills/attack/BioShieldBarrier.h"

#include "battle/run/GAME_TAGS.h"
#include "platform/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(BioShieldBarrier)

void BioShieldBarrier::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(GAME_TAGS::TagEnemyBullet)) return;
  other.gameObject().SetActive(false);
  ++stopped;
}
