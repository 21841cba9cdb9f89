/*
 * Slides both leaves to local x 0 over half a second on contact with the player's tag. The
 * escort's tag does not count, and no open or closed state is kept.
 */
#include "battle/rooms/DoorClose.h"

#include "battle/run/GAME_TAGS.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(DoorClose)

void DoorClose::OnTriggerStay(engine::Collider& other) {
  if (!other.gameObject().CompareTag(GAME_TAGS::TagPlayer)) return;
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayOpenGate();
  if (transDoorL) engine::Tween::LocalMoveX(transDoorL->transform(), 0, 0.5f);
  if (transDoorR) engine::Tween::LocalMoveX(transDoorR->transform(), 0, 0.5f);
}
