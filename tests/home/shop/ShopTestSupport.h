// The shop's chests over a small inventory: the player record, the quest store, the equipment
// manager with round-number definitions (equipment_test::Inventory) and a "Popups" root to open
// the chest popup under. Quest targets are raised so counts are not capped.
#pragma once

#include <string>

#include "data/GlobalConfig.h"
#include "equipment/EquipmentManager.h"
#include "home/HomeLinks.h"
#include "home/shop/CaughtItemsPopup.h"
#include "home/shop/ShopLinks.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "tests/equipment/EquipmentTestSupport.h"

namespace shop_test {

class Chests : public equipment_test::Inventory {
 public:
  Chests() {
    HomeLinks::Reset();
    ShopLinks::Reset();
    engine::GameObject::Create("Popups");
    for (QUESTTYPE type : {QUESTTYPE::Daily, QUESTTYPE::Weekly, QUESTTYPE::Achievement})
      for (AchievementData& row : *GlobalConfig::Instance()->QuestList(type)) row.ProgressTarget = 100000;
    engine::Random::InitState(7);
  }
  ~Chests() override {
    HomeLinks::Reset();
    ShopLinks::Reset();
  }

  void Frames(int n, float dt = 1.0f / 60.0f) { eng->RunFrames(n, dt); }

  static int Quest(QUESTTYPE type, const std::string& id) {
    for (const AchievementData& row : *GlobalConfig::Instance()->QuestList(type))
      if (row.AchievementID == id) return row.ProgressCurrent;
    return -1;
  }
  // Every live copy of the inventory as (kind, definition, code).
  std::vector<std::tuple<int, int, int>> Copies() {
    std::vector<std::tuple<int, int, int>> out;
    for (int kind = 0; kind < 6; ++kind)
      for (const IEquipment& item : *manager->GetListItem(kind))
        for (int code : item.items)
          if (IEquipment::IsLiveCode(code)) out.emplace_back(kind, item.id, code);
    return out;
  }
  // Opens a chest through the popup and ends the frame, as a button press would.
  CaughtItemsPopup& Open(CaughtItemsPopup::SupplyBoxType type, int pull, bool isDailyShop = false) {
    EXPECT_TRUE(CaughtItemsPopup::Open(type, pull, isDailyShop));
    return *CaughtItemsPopup::instance();
  }
};

}  // namespace shop_test
