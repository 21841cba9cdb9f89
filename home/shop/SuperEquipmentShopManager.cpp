/*
 * Copies the super-item entries out of the catalogue, hands one to each tile and refreshes the
 * tiles' prices when the store reports them.
 */
#include "home/shop/SuperEquipmentShopManager.h"

#include "data/GlobalConfig.h"
#include "home/offers/IAPHelper.h"

ENGINE_REGISTER_COMPONENT(SuperEquipmentShopManager)

void SuperEquipmentShopManager::OnCreated() {
  const std::vector<IAPProductModel>& catalogue = GlobalConfig::Instance()->listIapProducts;
  listIAPItem.clear();
  for (int i = kFirstEntry; i < kFirstEntry + kTiles && i < static_cast<int>(catalogue.size()); ++i)
    listIAPItem.push_back(catalogue[static_cast<size_t>(i)]);
  // Runs after the list is complete, because push_back may move elements and invalidate their
  // addresses. Tiles without an entry get nullptr.
  for (size_t i = 0; i < listItemSuperUI.size(); ++i)
    if (SuperItemShopUIElement* tile = listItemSuperUI[i].Get()) tile->SetUp(i < listIAPItem.size() ? &listIAPItem[i] : nullptr);
  // A shop built before the store reported would otherwise keep its tiles without prices.
  IAPHelper::Instance()->pricesKnown.Connect(this, [this] {
    for (auto& tile : listItemSuperUI)
      if (tile) tile->RefreshPrice();
  });
}
