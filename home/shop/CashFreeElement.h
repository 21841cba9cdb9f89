// The shop's free cash: a few cash for a rewarded video, with a daily count and a cooldown. Its
// looks: ready (free, red dot), cooling down (the cover with the time left) and used up for the day.
#pragma once

#include "home/shop/VideoOfferView.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class CashFreeElement : public engine::Component {
 public:
  static constexpr const char* kCountdown = "CountDown";

  engine::Ref<engine::GameObject> fadeObj, freeObj, adsObj, boughtObj, notiImage;
  engine::Ref<engine::Text> txtTime, txtTimeClick, txtAmount;
  engine::Ref<engine::Button> btnClaim;

  void OnCreated() override;
  void OnActivated() override;

  void OnClickClaimCash();
  void SetCountDown();
  void UpdateUI();
  void CountDown();
  void StopCountDown();

  static void Describe(engine::Fields<CashFreeElement>& f) {
    f("fadeObj", &CashFreeElement::fadeObj)("freeObj", &CashFreeElement::freeObj)("adsObj", &CashFreeElement::adsObj)(
        "boughtObj", &CashFreeElement::boughtObj)("notiImage", &CashFreeElement::notiImage)("txtTime", &CashFreeElement::txtTime)(
        "txtTimeClick", &CashFreeElement::txtTimeClick)("txtAmount", &CashFreeElement::txtAmount)("btnClaim", &CashFreeElement::btnClaim);
  }

 private:
  video_offer::Views Offer() const;
  bool waitingForVideo_ = false;
};
