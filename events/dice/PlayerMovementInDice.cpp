/*
 * Shows the selected character with the equipped gun on the board and turns the figure towards a
 * point. OnCreated picks figure and gun once, while SetFloatAnimator looks the selection up at
 * each call. The board moves the figure itself, through Rect.
 */
#include "events/dice/PlayerMovementInDice.h"

#include <cmath>

#include "data/CharacterQuirkConfig.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(PlayerMovementInDice)

namespace {

// Without user data the answer is Ryder, so there is still a figure to show.
CharacterID Selected() {
  const UserData* user = DataManager::Instance()->userData.Get();
  return user ? user->CharacterIDSelectedEnum() : CharacterID::Ryder;
}

}  // namespace

void PlayerMovementInDice::OnCreated() {
  // Only the selected character's figure stands on the board.
  const bool second = Selected() == CharacterID::Cassia;
  if (engine::Animator* a = animator.Get()) a->gameObject().SetActive(!second);
  if (engine::Animator* a = girlAnimator.Get()) a->gameObject().SetActive(second);
  // Both lists are switched off first, so that one gun at most is left showing.
  for (const auto* list : {&weaponsPlayer, &weaponsGirl})
    for (const engine::Ref<engine::GameObject>& gun : *list)
      if (engine::GameObject* go = gun.Get()) go->SetActive(false);
  weaponPlayer = GetWeapon(EquipmentManager::Instance()->GetGunID());
  if (engine::GameObject* gun = weaponPlayer.Get()) gun->SetActive(true);
}

const std::vector<engine::Ref<engine::GameObject>>& PlayerMovementInDice::WeaponList() const {
  const CharacterQuirkConfig* quirks = GlobalConfig::Instance()->charactersQuirk.Get();
  // The selection decides only when the config has no entry for the character; an entry of true
  // picks weaponsPlayer, false weaponsGirl.
  bool firstModel = Selected() == CharacterID::Ryder;
  if (quirks) {
    auto gender = quirks->characterGender.find(Selected());
    if (gender != quirks->characterGender.end()) firstModel = gender->second;
  }
  return firstModel ? weaponsPlayer : weaponsGirl;
}

// The gun's ID is the index into the list; an ID outside it leaves the figure without a gun.
engine::GameObject* PlayerMovementInDice::GetWeapon(int gunID) const {
  const auto& list = WeaponList();
  if (gunID < 0 || gunID >= static_cast<int>(list.size())) {
    engine::Log::Warning("PlayerMovementInDice: no gun model for gun " + std::to_string(gunID));
    return nullptr;
  }
  return list[gunID].Get();
}

void PlayerMovementInDice::SetFloatAnimator(float forward, float sideways) {
  engine::Animator* target = nullptr;
  switch (Selected()) {
    case CharacterID::Ryder: target = animator.Get(); break;
    case CharacterID::Cassia: target = girlAnimator.Get(); break;
  }
  if (!target) return;
  target->SetFloat("forward", forward);
  target->SetFloat("sideways", sideways);
}

engine::RectTransform* PlayerMovementInDice::Rect() const { return gameObject().GetComponent<engine::RectTransform>(); }

void PlayerMovementInDice::FaceTowards(engine::Vec2 boardPoint) {
  const engine::RectTransform* self = Rect();
  if (!self) return;
  const engine::Vec2 d{boardPoint.x - self->anchoredPosition.x, boardPoint.y - self->anchoredPosition.y};
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // A point on top of the figure gives no direction and a length too small to divide by, so the
  // old facing stays.
  if (length < 1e-3f) return;
  constexpr float kDegrees = 57.29578f;
  if (engine::GameObject* figure = playerT.Get())
    figure->transform().SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * kDegrees});
  // The mark sits facingRadius away in that direction: for d = (3, 4) the length is 5, so a radius
  // of 10 puts it at (6, 8).
  if (engine::RectTransform* mark = facing.Get()) mark->anchoredPosition = {d.x / length * facingRadius, d.y / length * facingRadius};
}
