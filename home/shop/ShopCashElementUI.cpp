/*
 * Shows one cash pack and sends its purchase to the store. SetUpShopElement fills in the pack,
 * then RefreshStore sets the price text and the button, and can be called again when the store
 * changes.
 */
#include "home/shop/ShopCashElementUI.h"

#include "home/HomeUi.h"
#include "home/shop/ShopLinks.h"

ENGINE_REGISTER_COMPONENT(ShopCashElementUI)

void ShopCashElementUI::OnCreated() {
  if (btnBuy)
    btnBuy->onClick.Connect(this, [this] {
      home_ui::Click("shop_cash_pack");
      // Checked again at the click, since the store may have closed after the last refresh.
      if (ShopLinks::StoreOpen() && !bundleId.empty()) ShopLinks::buyProduct(bundleId);
    });
}

void ShopCashElementUI::SetUpShopElement(const IAPProductModel& product, int id) {
  iAPProduct = product;
  if (product.cash > 0) home_ui::SetText(textValueCash, std::to_string(product.cash));
  home_ui::Show(textValueCashBonus, product.bonusCash > 0);
  if (product.bonusCash > 0) home_ui::SetText(textValueCashBonus, "+" + std::to_string(product.bonusCash));
  bundleId = product.packId;
  // id picks the icon by position; one outside the list hides them all.
  for (size_t i = 0; i < listCashIcons.size(); ++i) home_ui::Show(listCashIcons[i], static_cast<int>(i) == id);
  RefreshStore();
}

void ShopCashElementUI::RefreshStore() {
  // Nothing is sold at a price the player has not seen.
  const std::string price = ShopLinks::StoreOpen() ? ShopLinks::PriceText(bundleId) : std::string();
  const bool open = !price.empty();
  // An open store without a price yet reads as loading, not closed.
  home_ui::SetText(textValueBuy, open ? price : ShopLinks::StoreOpen() ? kPricesLoading : kStoreClosed);
  if (btnBuy) btnBuy->SetInteractable(open);  // a closed button wears the dim disabled tint
}
