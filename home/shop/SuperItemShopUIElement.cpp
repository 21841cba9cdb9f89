#include "home/shop/SuperItemShopUIElement.h"

#include <algorithm>
#include <cctype>

#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"
#include "home/HomeUi.h"
#include "home/offers/IAPHelper.h"
#include "home/shop/ShopCashElementUI.h"

ENGINE_REGISTER_COMPONENT(SuperItemShopUIElement)

void SuperItemShopUIElement::OnCreated() {
  if (btn) btn->onClick.Connect(this, [this] { OnClick(); });
}

void SuperItemShopUIElement::SetUp(const IAPProductModel* product) {
  if (!product) return;
  std::string title = product->name;
  std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  home_ui::SetText(txtTitle, title);
  packId = product->packId;
  RefreshPrice();
}

void SuperItemShopUIElement::RefreshPrice() {
  if (packId.empty()) return;
  price = IAPHelper::Instance()->GetProductPriceFromStore(packId);
  // An empty label would not say why the popup cannot sell yet.
  home_ui::SetText(txtPrice, price.empty() ? ShopCashElementUI::kPricesLoading : price);
}

void SuperItemShopUIElement::OnClick() {
  home_ui::Click("shop_super_item");
  // The popup's creation installs its SetupUI as the receiver; a popup that could not be created
  // leaves nothing to raise.
  UIHelper::ShowPopUp(POPUP_NAME::SuperItemInfoPopup, nullptr, [kind = id, shown = price] {
    if (OnClickBuySuperItem) OnClickBuySuperItem(kind, shown);
  });
}
