// The offer popups as the player sees them, against reference images (the shop's screenshot
// helpers; SHOP_UPDATE_REFERENCES=1 renews the references, SHOP_SHOT_DIR keeps the shots).
#include <gtest/gtest.h>

#include "data/CharacterQuirkConfig.h"
#include "data/LevelsConfig.h"
#include "equipment/screens/EquipmentPanel.h"
#include "equipment/screens/EquipmentPopup.h"
#include "home/offers/CharacterUnlockPopup.h"
#include "tests/home/shop/ShopScreens.h"

namespace {

TEST(OfferScreenTest, TheCharacterOfferFromTheGearTab) {
  shop_test::Screens w;
  ASSERT_NO_FATAL_FAILURE(w.LaunchHomeOnScreen());
  LevelsConfig::Instance()->SetCleardStage(
      GlobalConfig::Instance()->charactersQuirk->scriptable.GetStageUnlockRequirement(CharacterID::Cassia));
  BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Equipment);
  w.Frames(5);
  EquipmentPanel::Instance()->equipmentPopup->characterIcons.at(1)->self->Press();
  w.Frames(40);
  ASSERT_NE(CharacterUnlockPopup::instance(), nullptr);
  shop_test::Screens::ExpectMatchesReference(w.Shot("character_unlock"), "character_unlock", {0, 0, 720, 1280}, 4, "home/offers");
}

}  // namespace
