// The super-items section of the shop tab: one tile per equipment kind, each selling the kind's
// fifth definition at rank S (catalogue entries 6 to 11, in kind order).
#pragma once

#include <vector>

#include "data/ConfigRecords.h"
#include "home/shop/SuperItemShopUIElement.h"
#include "platform/engine/TypeRegistry.h"

class SuperEquipmentShopManager : public engine::Component {
 public:
  static constexpr int kFirstEntry = 6;
  static constexpr int kTiles = 6;

  std::vector<engine::Ref<SuperItemShopUIElement>> listItemSuperUI;  // in kind order
  std::vector<IAPProductModel> listIAPItem;

  void OnCreated() override;

  static void Describe(engine::Fields<SuperEquipmentShopManager>& f) {
    f("listItemSuperUI", &SuperEquipmentShopManager::listItemSuperUI);
  }
};
