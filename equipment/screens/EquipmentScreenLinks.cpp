#include "equipment/screens/EquipmentScreenLinks.h"

#include "equipment/screens/PreviewOutfit.h"
#include "framework/UIHelper.h"
#include "platform/engine/GameObject.h"

std::function<void(int, int, bool, int)> EquipmentScreenLinks::directDailyShop;
std::function<void(CharacterID)> EquipmentScreenLinks::showCharacterUnlock;
std::function<void(IEquipment&, int)> EquipmentScreenLinks::tutorialSetItemParam;
std::function<void(engine::GameObject&)> EquipmentScreenLinks::setCostume;

void EquipmentScreenLinks::Reset() {
  // Until the shop's redirect exists the player still learns why nothing happened.
  directDailyShop = [](int type, int shortfall, bool, int) {
    UIHelper::ShowSmallMessage(std::string(type == kShortCoin ? "Not enough gold: " : "Not enough design books: ") +
                               std::to_string(shortfall) + " missing");
  };
  showCharacterUnlock = [](CharacterID) {};
  tutorialSetItemParam = [](IEquipment&, int) {};
  setCostume = [](engine::GameObject& preview) {
    if (auto* outfit = preview.GetComponent<PreviewOutfit>()) outfit->Dress();
  };
}

namespace {
const bool linksReady [[maybe_unused]] = [] {
  EquipmentScreenLinks::Reset();
  return true;
}();
}  // namespace
