/*
 * Turns a touch into an opened door: the contact passes a chain of checks ending in
 * OnGameManager::SetRoomOpen, and only then do the leaves slide. Closing is asked for from
 * outside. Both moves share MoveLeaves, which keeps the navigation area and leavesOpen_ in step
 * with the leaves.
 */
#include "battle/rooms/Door.h"

#include "battle/run/BattleLinks.h"
#include "battle/run/GAME_TAGS.h"
#include "battle/run/OnGameManager.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "platform/nav/NavMeshDoorArea.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(Door)

namespace {
void PlayGate() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayOpenGate();
}
}  // namespace

void Door::OnCreated() {
  // The left leaf's starting x becomes the closed position and the right leaf gets its negative,
  // so the pair must start closed and mirrored around 0.
  if (transDoorL) closeValue = transDoorL->transform().localPosition().x;
}

void Door::OnTriggerStay(engine::Collider& other) {
  const engine::GameObject& go = other.gameObject();
  if (!go.CompareTag(GAME_TAGS::TagPlayer) && !go.CompareTag(GAME_TAGS::TagGirlPlayer)) return;
  if (isOpened) return;
  UserData* user = DataManager::Instance()->userData.Get();
  if (user && user->IsFirstTimePlay()) return;
  // SetRoomOpen advances the run when it returns true, so it comes after the other checks. A
  // refusal leaves isOpened false, and the next contact asks again.
  if (!OnGameManager::Instance()->SetRoomOpen()) return;
  isOpened = true;
  Open();
}

void Door::Open() {
  PlayGate();
  MoveLeaves(slideValue, -slideValue, true);
}

void Door::Close() {
  if (shouldNotClose) return;
  PlayGate();
  MoveLeaves(closeValue, -closeValue, false);
}

void Door::MoveLeaves(float left, float right, bool open) {
  leavesOpen_ = open;
  if (auto* area = GetComponent<engine::NavMeshDoorArea>()) area->SetOpen(open);
  if (transDoorL) engine::Tween::LocalMoveX(transDoorL->transform(), left, kMoveTime);
  if (transDoorR) {
    auto tween = engine::Tween::LocalMoveX(transDoorR->transform(), right, kMoveTime);
    // One tween alone reports the opening, so the link is raised once, after kMoveTime; with no
    // right leaf it is raised at once.
    if (open)
      tween.OnComplete([] {
        if (BattleLinks::checkForRoomChanged) BattleLinks::checkForRoomChanged();
      });
  } else if (open && BattleLinks::checkForRoomChanged) {
    BattleLinks::checkForRoomChanged();
  }
}
