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
  offer_popups::Glow(glowImage, rotationSpeed);
  if (btnClose)
    btnClose->onClick.Connect(this, [this] {
      home_ui::Click();
      Close();
    });
  modelIAP = offer_popups::Entry(kEntry);
  offer_popups::WireBuy(btnBuy, *this, modelIAP.packId, [this](int id, const std::string& src) { OnCompleteBuyPack(id, src); });
}

void InfinityPackPopup::WillShowContent() {
  home_ui::SetText(priceTxt, IAPHelper::Instance()->PriceLabel(modelIAP.packId));
  home_ui::SetText(originPriceTxt, IAPHelper::Instance()->PriceLabel(modelIAP.packId, 5));
  offer_popups::RefreshBuy(btnBuy, modelIAP.packId);
}

void InfinityPackPopup::OnCompleteBuyPack(int, const std::string&) { Close(); }
