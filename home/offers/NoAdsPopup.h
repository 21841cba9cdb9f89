// The two no-ads packs (catalogue entries 32 and 33), each offered until it is taken; the popup
// stays open after a purchase with the taken pack's button gone.
#pragma once

#include "data/ConfigRecords.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class NoAdsPopup : public PopupUI<NoAdsPopup> {
 public:
  static constexpr int kNormalEntry = 32;
  static constexpr int kSuperEntry = 33;
  engine::Ref<engine::Button> btnClose, btnBuyNorm, btnBuySuper;
  engine::Ref<engine::Text> txtPriceNorm, txtPriceSuper;
  IAPProductModel _normalPack, _superPack;

  void OnCreated() override;
  // Shows each buy button while its pack is not taken (called again by the grant).
  void SetupUI();

  static void Describe(engine::Fields<NoAdsPopup>& f);
};
