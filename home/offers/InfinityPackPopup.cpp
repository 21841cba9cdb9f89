/*
 * Offers a single catalogue entry at its store price, next to a second price five times as high.
 * OnCreated fetches the product model, and WillShowContent uses its id for both prices and the buy
 * button, so creation has to come first.
 */
#include "home/offers/InfinityPackPopup.h"

#include "home/HomeUi.h"
#include "home/offers/IAPHelper.h"
#include "home/offers/OfferPopups.h"

ENGINE_REGISTER_COMPONENT(InfinityPackPopup)

void InfinityPackPopup::Describe(engine::Fields<InfinityPackPopup>& f) {
  PopupUI::Describe(f);
  f("glowImage", &InfinityPackPopup::glowImage)("btnClose", &InfinityPackPopup::btnClose)("btnBuy", &InfinityPackPopup::btnBuy)(
      "rotationSpeed", &InfinityPackPopup::rotationSpeed)("priceTxt", &InfinityPackPopup::priceTxt)(
      "originPriceTxt", &InfinityPackPopup::originPriceTxt);
}

void InfinityPackPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  modelIAP = offer_popups::SetUpPack(*this, kEntry);
}

void InfinityPackPopup::WillShowContent() {
  home_ui::SetText(priceTxt, IAPHelper::Instance()->PriceLabel(modelIAP.packId));
  // A price of 4.99 shows 24.95 here.
  home_ui::SetText(originPriceTxt, IAPHelper::Instance()->PriceLabel(modelIAP.packId, 5));
  offer_popups::RefreshBuy(btnBuy, modelIAP.packId);
}

void InfinityPackPopup::OnCompleteBuyPack(int, const std::string&) { Close(); }
