// Energy for cash or for a video, each a few times a day. The energy is stored the moment it is
// paid for; the top bar's counter only runs up to it afterwards, so leaving meanwhile loses nothing.
#pragma once

#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class EnergyShopPopup : public PopupUI<EnergyShopPopup> {
 public:
  static constexpr int kBoughtEnergy = 15;
  static constexpr int kVideoEnergy = 5;
  static constexpr const char* kVideo = "home_ads_energy";
  engine::Ref<engine::Button> closeBtn, btnBuy, btnAds;
  engine::Ref<engine::Text> turnBuyTxt, turnAdsTxt, costTxt;
  int valueCost = 50;  // cash for one purchase

  void OnCreated() override;
  void WillShowContent() override;
  void OnClickBuy();
  void OnClickAds();

  static void Describe(engine::Fields<EnergyShopPopup>& f);

 private:
  void Refresh();
  // Stores `amount` more energy (capped), counts the purchase, then animates the top bar.
  void Grant(int amount);
  bool waitingForVideo_ = false;
};
