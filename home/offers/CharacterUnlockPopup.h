// The second playable character's offer, opened from the character buttons of the equipment tab:
// the character's name, special ability and the attack and health it adds, a preview dressed in
// what the player wears, and Buy (catalogue entry 24) or, once owned, Select. While it is open the
// tab's own preview is hidden; it comes back dressed for the selected character.
#pragma once

#include <string>

#include "data/ConfigRecords.h"
#include "data/GameEnums.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class CharacterUnlockPopup : public PopupUI<CharacterUnlockPopup> {
 public:
  static constexpr int kEntry = 24;
  static constexpr float kPreviewScale = 0.62f;  // the tab's preview in the popup's frame

  engine::Ref<engine::Text> specialAbilityInfo, charName, atkAttribute, hpAttribute, price;
  engine::Ref<engine::Button> selectButton, buyButton, closeButton;
  // Where the character's preview is shown (a copy of the equipment tab's preview).
  engine::Ref<engine::GameObject> modelFrame;
  CharacterID characterID = CharacterID::Ryder;
  IAPProductModel product;

  // Opens the popup for character `id` and fills it; false when it cannot open here.
  static bool Open(CharacterID id);

  void OnCreated() override;
  void OnDeactivated() override;
  void ShowData(int id);
  void OnCompleteBuyProduct(int id, const std::string& src);
  void OnSelect();

  static void Describe(engine::Fields<CharacterUnlockPopup>& f);

 private:
  void ShowPreview(CharacterID id);
  // Selects the popup's character and has the equipment tab show it.
  void SelectCharacter();
  engine::Ref<engine::GameObject> hiddenModelView_;  // the tab's model view this popup hid
  engine::Ref<engine::GameObject> preview_;
};
