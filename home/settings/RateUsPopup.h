// The rate-the-game panel of the home scene: a five-star button and one for any other rating.
// It carries the buttons only; nothing binds or reads them.
#pragma once

#include "framework/Tesk_Singleton.h"
#include "platform/ui/Button.h"

class RateUsPopup : public Tesk_Singleton<RateUsPopup> {
 public:
  engine::Ref<engine::Button> btnRateFive;
  engine::Ref<engine::Button> btnRateOther;

  static void Describe(engine::Fields<RateUsPopup>& f) {
    f("btnRateFive", &RateUsPopup::btnRateFive)("btnRateOther", &RateUsPopup::btnRateOther);
  }
};
