// The infinity pack (catalogue entry 21): one rank-S item of every kind, with its price beside a
// struck reference price of five times as much.
#pragma once

#include "data/ConfigRecords.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class InfinityPackPopup : public PopupUI<InfinityPackPopup> {
 public:
  static constexpr int kEntry = 21;
  engine::Ref<engine::Image> glowImage;
  engine::Ref<engine::Button> btnClose, btnBuy;
  float rotationSpeed = 30;  // degrees a second
  engine::Ref<engine::Text> priceTxt, originPriceTxt;
  IAPProductModel modelIAP;

  void OnCreated() override;
  void WillShowContent() override;
  void OnCompleteBuyPack(int id, const std::string& src);

  static void Describe(engine::Fields<InfinityPackPopup>& f);
};
