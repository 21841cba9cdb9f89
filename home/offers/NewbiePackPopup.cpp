/*
 * Presents one catalogue pack with its contents and price, and closes once it has been bought.
 * OnCreated wires the buttons and keeps the entry in modelIAP; WillShowContent takes the price
 * labels and the buy button's state from it, so creation has to come first. A completed purchase
 * comes back through the callback that SetUpPack installs, which ends in OnCompleteBuyPack.
 */
#include "home/offers/NewbiePackPopup.h"

#include "data/DataManager.h"
#include "data/RemoteConfig.h"
#include "data/UserData.h"
#include "home/BattlePanel.h"
#include "home/HomeUi.h"
#include "home/offers/IAPHelper.h"
#include "home/offers/OfferPopups.h"
#include "services/NumberExtension.h"

ENGINE_REGISTER_COMPONENT(NewbiePackPopup)

void NewbiePackPopup::Describe(engine::Fields<NewbiePackPopup>& f) {
  PopupUI::Describe(f);
  f("glowImage", &NewbiePackPopup::glowImage)("btnClose", &NewbiePackPopup::btnClose)("btnBuy", &NewbiePackPopup::btnBuy)(
      "rotationSpeed", &NewbiePackPopup::rotationSpeed)("coinValue", &NewbiePackPopup::coinValue)(
      "cashValue", &NewbiePackPopup::cashValue)("valueSilver", &NewbiePackPopup::valueSilver)(
      "valueMetal", &NewbiePackPopup::valueMetal)("priceTxt", &NewbiePackPopup::priceTxt)(
      "originPriceTxt", &NewbiePackPopup::originPriceTxt)("rankImage", &NewbiePackPopup::rankImage)(
      "previewImage", &NewbiePackPopup::previewImage);
}

void NewbiePackPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  modelIAP = offer_popups::SetUpPack(*this, kEntry);
}

void NewbiePackPopup::WillShowContent() {
  // The amounts the grant adds, from the same configuration.
  const PackRemote& pack = RemoteConfig::Instance()->NewbiePack;
  home_ui::SetText(coinValue, "x" + NumberExtension::FormatNumber(pack.coin_value));
  home_ui::SetText(cashValue, "x" + NumberExtension::FormatNumber(pack.cash_value));
  home_ui::SetText(valueMetal, "x" + NumberExtension::FormatNumber(pack.metal_value));
  home_ui::SetText(valueSilver, "x" + NumberExtension::FormatNumber(pack.silver_value));
  home_ui::SetText(priceTxt, IAPHelper::Instance()->PriceLabel(modelIAP.packId));
  // The same pack id with a factor of 5 gives the struck reference price, so it follows the real
  // price.
  home_ui::SetText(originPriceTxt, IAPHelper::Instance()->PriceLabel(modelIAP.packId, 5));
  // SetUpPack has already set this state once; it is set again because the store's prices may have
  // become known since creation.
  offer_popups::RefreshBuy(btnBuy, modelIAP.packId);
}

void NewbiePackPopup::OnCompleteBuyPack(int, const std::string&) {
  // Recorded before the panel's button is set up again, so that anything reading the flag there
  // already sees the purchase.
  DataManager::Instance()->userData->SetIsBuyPackNewbie(true);
  if (BattlePanel::HasInstance()) BattlePanel::Instance()->SetupBtnNewbie();
  Close();
}
