/*
 * Sets isTrigger on the first contact with the player tag, before completing the run, so later
 * contacts do nothing.
 */
#include "battle/run/TriggerCompleteLevel.h"

#include "battle/run/GAME_TAGS.h"
#include "battle/run/OnGameManager.h"
#include "platform/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(TriggerCompleteLevel)

void TriggerCompleteLevel::OnTriggerEnter(engine::Collider& other) {
  if (isTrigger || !other.gameObject().CompareTag(GAME_TAGS::TagPlayer)) return;
  isTrigger = true;
  OnGameManager::Instance()->GameCompleted();
}
