// The bottom banner: created once the ads SDK is up, reloaded at once after a failed load,
// shown and hidden on request. It is never shown in the no-ads state, and hiding always works,
// so a banner that was up when the player bought no-ads can still be taken down.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class BannerAds : public engine::Component {
 public:
  std::string bannerAdUnitId;

  void OnCreated() override;
  void InitializeBannerAds();
  void LoadBanner();
  void ShowBanner();
  void HideBanner();

  static void Describe(engine::Fields<BannerAds>& f) { f("bannerAdUnitId", &BannerAds::bannerAdUnitId); }

 private:
  bool initialized_ = false;
};
