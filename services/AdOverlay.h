// What the player sees of the ads stand-in: while an interstitial or a rewarded video is shown, a
// full-screen layer above every other canvas names the ad and counts its seconds down, then closes
// by itself (watched to the end) or earlier by its close button (not watched). It counts real
// time, since ads are shown while the game is paused. While the banner controller's banner is up,
// a thin strip lies along the bottom of the screen. It presents ads while it is active; place it
// outside any canvas, or its layers are drawn inside that canvas instead of on top.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/services/AdPresenter.h"
#include "services/BannerAds.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class AdOverlay : public engine::Component, public engine::AdPresenter {
 public:
  // Above every canvas of the game, the loading screen included.
  static constexpr int kSortOrder = 32767;

  // The controller whose banner the strip stands for; without one no strip is drawn.
  engine::Ref<BannerAds> bannerAds;
  float bannerHeight = 100;  // canvas units of the 720x1280 reference

  static void Describe(engine::Fields<AdOverlay>& f) {
    f("bannerAds", &AdOverlay::bannerAds)("bannerHeight", &AdOverlay::bannerHeight);
  }

  void Present(engine::AdFormat format, const std::string& placement, float seconds,
               std::function<void(bool watchedToEnd)> closed) override;

  bool IsShowing() const { return static_cast<bool>(closed_); }
  bool IsBannerShown() const;
  float SecondsLeft() const;
  // The close button of the full-screen layer (for taps from code).
  engine::Button* CloseButton() const { return closeButton_.Get(); }

  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void Tick() override;

 private:
  void Build();
  void Close(bool watchedToEnd);
  void UpdateCountdown();
  void UpdateBanner();

  std::function<void(bool)> closed_;
  double elapsed_ = 0;
  float seconds_ = 0;
  int shownCount_ = -1;

  engine::Ref<engine::GameObject> screen_;
  engine::Ref<engine::Text> placement_;
  engine::Ref<engine::Text> countdown_;
  engine::Ref<engine::Button> closeButton_;
  engine::Ref<engine::GameObject> banner_;
  engine::Ref<engine::Image> bannerImage_;

  // The overlay the ads network presents through (the latest one activated).
  inline static engine::Ref<AdOverlay> installed_;
};
