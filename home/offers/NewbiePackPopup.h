// The starter pack (catalogue entry 20): gold, cash and free silver and metal chest turns, with
// its price beside a struck reference price of five times as much.
#pragma once

#include "data/ConfigRecords.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class NewbiePackPopup : public PopupUI<NewbiePackPopup> {
 public:
  static constexpr int kEntry = 20;
  engine::Ref<engine::Image> glowImage;
  engine::Ref<engine::Button> btnClose, btnBuy;
  float rotationSpeed = 30;  // degrees a second
  engine::Ref<engine::Text> coinValue, cashValue, valueSilver, valueMetal, priceTxt, originPriceTxt;
  engine::Ref<engine::Image> rankImage, previewImage;
  IAPProductModel modelIAP;

  void OnCreated() override;
  void WillShowContent() override;
  void OnCompleteBuyPack(int id, const std::string& src);

  static void Describe(engine::Fields<NewbiePackPopup>& f);
};
