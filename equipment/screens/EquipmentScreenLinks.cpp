#include "equipment/screens/EquipmentScreenLinks.h"

#include "framework/UIHelper.h"
#include "home/offers/CharacterUnlockPopup.h"
#include "home/shop/ShopLinks.h"

std::function<void(int, int, bool, int)> EquipmentScreenLinks::directDailyShop;
std::function<void(CharacterID)> EquipmentScreenLinks::showCharacterUnlock;
std::function<void(IEquipment&, int)> EquipmentScreenLinks::tutorialSetItemParam;

void EquipmentScreenLinks::Reset() {
  // Until the shop's redirect exists the player still learns why nothing happened; gold is
  // short in the shop's own words.
  directDailyShop = [](int type, int shortfall, bool, int) {
    if (type == kShortCoin) ShopLinks::shortfall(0, shortfall);
    else UIHelper::ShowSmallMessage("You need " + std::to_string(shortfall) + " more design books");
  };
  showCharacterUnlock = [](CharacterID id) { CharacterUnlockPopup::Open(id); };
  tutorialSetItemParam = [](IEquipment&, int) {};
}

namespace {
const bool linksReady [[maybe_unused]] = [] {
  EquipmentScreenLinks::Reset();
  return true;
}();
}  // namespace
