/*
 * Draws one character button and decides what a tap on it does. Setup stores the character and
 * sets the selection look, the lock and the requirement text. A tap reads the selection and the
 * lock state again, then does nothing more, shows the requirement bubble or opens the unlock
 * popup. The bubble hides through a timed routine or a tap on itself, and both ways share one
 * routine handle.
 */
#include "equipment/screens/ChangeCharacterIcon.h"

#include "data/CharacterQuirkConfig.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "equipment/screens/EquipmentPopup.h"
#include "equipment/screens/EquipmentScreenLinks.h"
#include "home/ArtManager.h"
#include "home/HomeUi.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"

namespace {
const engine::Color kSelected{0.99f, 0.74f, 0.25f, 1};
const engine::Color kDeselected{0.2f, 0.25f, 0.36f, 1};

CharacterQuirkConfig* Characters() { return GlobalConfig::Instance()->charactersQuirk.Get(); }
}  // namespace

void ChangeCharacterIcon::OnCreated() {
  self = gameObject().GetComponent<engine::Button>();
  if (self) self->onClick.Connect(this, [this] { OnSelfButtonClicked(); });
  if (popupButton) popupButton->onClick.Connect(this, [this] { OnPopupButtonClicked(); });
}

// The stage number is an index from 0, so the fallback name adds one: index 40 in a list of 30
// stages logs a warning and reads "Clear stage 41 to Unlock".
std::string ChangeCharacterIcon::RequirementText(int stageClearedToUnlock) {
  const std::vector<IStage>& stages = LevelsConfig::Instance()->stages;
  std::string name;
  if (stageClearedToUnlock >= 0 && stageClearedToUnlock < static_cast<int>(stages.size())) {
    name = stages[stageClearedToUnlock].stagename;
  } else {
    engine::Log::Warning("ChangeCharacterIcon: unlock stage " + std::to_string(stageClearedToUnlock) + " is not one of the " +
                         std::to_string(stages.size()) + " stages");
    name = "stage " + std::to_string(stageClearedToUnlock + 1);
  }
  return "Clear " + name + " to Unlock";
}

void ChangeCharacterIcon::Setup(int _id) {
  charID = static_cast<CharacterID>(_id);
  const UserData* user = DataManager::Instance()->userData.Get();
  const bool selected = user && user->CharacterIDSelectedEnum() == charID;
  if (auto* image = gameObject().GetComponent<engine::Image>()) {
    const ArtManager* art = ArtManager::Instance();
    if (art) image->sprite = selected ? art->characterSelectedStatus : art->characterDeselectedStatus;
    image->color = selected ? kSelected : kDeselected;
  }
  CharacterQuirkConfig* characters = Characters();
  // The lock and the text follow different tests: the lock shows while the character cannot be
  // unlocked yet, the text is filled for one that is not bought.
  home_ui::Show(locker, characters && !characters->scriptable.CanBeUnlocked(charID));
  if (characters && !characters->IsBought(charID))
    home_ui::SetText(requirementInfo, RequirementText(characters->scriptable.GetStageUnlockRequirement(charID)));
}

void ChangeCharacterIcon::OnSelfButtonClicked() {
  home_ui::Click("equipment_scharacter_selection");
  // Bubbles are closed before any early return, so a tap on the selected character clears them
  // too.
  if (auto* header = gameObject().GetComponentInParent<EquipmentPopup>()) header->TurnOffAllSmallPopupsInCharacterIcon();
  const UserData* user = DataManager::Instance()->userData.Get();
  if (user && user->CharacterIDSelectedEnum() == charID) return;
  CharacterQuirkConfig* characters = Characters();
  if (characters && !characters->scriptable.CanBeUnlocked(charID)) {
    ReportSmallPopupUnlockRequirement();
    return;
  }
  EquipmentScreenLinks::showCharacterUnlock(charID);
}

void ChangeCharacterIcon::OnPopupButtonClicked() {
  if (hideRoutine_) StopRoutine(hideRoutine_);
  hideRoutine_ = {};
  home_ui::Show(popupButton, false);
}

void ChangeCharacterIcon::ReportSmallPopupUnlockRequirement() {
  home_ui::Show(popupButton, true);
  // A repeated tap restarts the wait; otherwise the earlier routine would hide the bubble too
  // soon.
  if (hideRoutine_) StopRoutine(hideRoutine_);
  hideRoutine_ = StartRoutine(IEHideRequirement());
}

engine::Routine ChangeCharacterIcon::IEHideRequirement() {
  co_await engine::WaitForSeconds{kRequirementSeconds};
  // The handle is cleared as the routine ends, so a later tap does not try to stop a finished one.
  hideRoutine_ = {};
  home_ui::Show(popupButton, false);
}

ENGINE_REGISTER_COMPONENT(ChangeCharacterIcon)
