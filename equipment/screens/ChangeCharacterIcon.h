// One character button of the equipment tab's header: selected or not, locked until its stage is
// cleared (a tap then shows the requirement for two seconds), otherwise a tap opens the character
// popup.
#pragma once

#include "data/GameEnums.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class ChangeCharacterIcon : public engine::Component {
 public:
  static constexpr float kRequirementSeconds = 2;

  engine::Ref<engine::GameObject> locker;
  engine::Ref<engine::Text> requirementInfo;
  engine::Ref<engine::Button> self;
  engine::Ref<engine::Button> popupButton;
  CharacterID charID = CharacterID::Ryder;

  void OnCreated() override;
  void Setup(int _id);
  void OnSelfButtonClicked();
  void OnPopupButtonClicked();
  void ReportSmallPopupUnlockRequirement();
  // "Clear <stage name> to Unlock" for the stage the character needs.
  static std::string RequirementText(int stageClearedToUnlock);

  static void Describe(engine::Fields<ChangeCharacterIcon>& f) {
    f("locker", &ChangeCharacterIcon::locker)("requirementInfo", &ChangeCharacterIcon::requirementInfo)(
        "popupButton", &ChangeCharacterIcon::popupButton);
  }

 private:
  engine::Routine IEHideRequirement();
  engine::RoutineHandle hideRoutine_;
};
