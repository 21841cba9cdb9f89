/*
 * Offers two packs side by side, each with its own price and buy button. OnCreated looks up both
 * entries, writes the prices and wires the buttons, then lets SetupUI decide which buttons are
 * visible. SetupUI depends only on user data and the two buttons, so it can be run again whenever
 * a purchase changes that data.
 */
#include "home/offers/NoAdsPopup.h"

#include "data/DataManager.h"
#include "data/UserData.h"
#include "home/HomeUi.h"
#include "home/offers/IAPHelper.h"
#include "home/offers/OfferPopups.h"

ENGINE_REGISTER_COMPONENT(NoAdsPopup)

void NoAdsPopup::Describe(engine::Fields<NoAdsPopup>& f) {
  PopupUI::Describe(f);
  f("btnClose", &NoAdsPopup::btnClose)("btnBuyNorm", &NoAdsPopup::btnBuyNorm)("btnBuySuper", &NoAdsPopup::btnBuySuper)(
      "txtPriceNorm", &NoAdsPopup::txtPriceNorm)("txtPriceSuper", &NoAdsPopup::txtPriceSuper);
}

void NoAdsPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  // Both entries are fetched first because the prices and the wiring below use their packId; with
  // an empty id WireBuy leaves the button disabled.
  _normalPack = offer_popups::Entry(kNormalEntry);
  _superPack = offer_popups::Entry(kSuperEntry);
  home_ui::SetText(txtPriceNorm, IAPHelper::Instance()->GetProductPriceFromStore(_normalPack.packId));
  home_ui::SetText(txtPriceSuper, IAPHelper::Instance()->GetProductPriceFromStore(_superPack.packId));
  if (btnClose)
    btnClose->onClick.Connect(this, [this] {
      home_ui::Click();
      Close();
    });
  // No completion: the grant refreshes the open popup.
  offer_popups::WireBuy(btnBuyNorm, *this, _normalPack.packId, {});
  offer_popups::WireBuy(btnBuySuper, *this, _superPack.packId, {});
  SetupUI();
}

void NoAdsPopup::SetupUI() {
  const UserData& user = *DataManager::Instance()->userData;
  home_ui::Show(btnBuyNorm, !user.IsBuyNormalSubcriptionIAP());
  home_ui::Show(btnBuySuper, !user.IsBuySuperSubcriptionIAP());
}
