// What the equipment screens ask of screens that live elsewhere: the shortfall redirect to the
// shop, the character popup and the tutorial overlay's glove step. Each neighbour installs its
// function when it exists; until then the stand-ins below say what is missing in a small
// message, or do nothing.
#pragma once

#include <functional>
#include <string>

#include "data/GameEnums.h"

class IEquipment;

struct EquipmentScreenLinks {
  // DirectDailyShopPopup.SetupUI after UIHelper.ShowPopUp("DirectDailyShopPopup"): the kind of
  // shortfall (`Type_Direct`: Coin 0, Cash 1, Equipment 2), how much is missing, whether this
  // was opened from a popup, and the equipment kind short of books (-1 for gold).
  static constexpr int kShortCoin = 0;
  static constexpr int kShortEquipment = 2;
  static std::function<void(int type, int shortfall, bool fromPopup, int kind)> directDailyShop;
  // UIHelper.ShowPopUp("CharacterUnlockPopup") and CharacterUnlockPopup.ShowData(id).
  static std::function<void(CharacterID)> showCharacterUnlock;
  // TutorialUI.SetItemParam: the rank-B glove that step 4 of the first tutorial opens.
  static std::function<void(IEquipment& item, int index)> tutorialSetItemParam;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};
