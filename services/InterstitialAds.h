// Keeps one interstitial loaded (with the same capped back-off as the rewarded videos), shows it
// on request and reports its funnel and revenue. Every request is answered exactly once: true
// when a shown interstitial has closed, false when none was ready or it failed to display.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {
struct AdInfo;
}

class InterstitialAds : public engine::Component {
 public:
  std::string adUnitId;
  int retryAttempt = 0;
  std::function<void(bool)> onInterComplete;

  void OnCreated() override;
  void InitializeInterstitialAds();
  void LoadInterstitial();
  void ShowInterstitial(std::function<void(bool)> callback, const std::string& where);

  static void Describe(engine::Fields<InterstitialAds>& f) { f("adUnitId", &InterstitialAds::adUnitId); }

 private:
  void OnLoaded();
  void OnLoadFailed();
  void OnDisplayed();
  void OnDisplayFailed();
  void OnClicked();
  void OnHidden();
  void OnRevenuePaid(const engine::AdInfo& info);
  static void Answer(std::function<void(bool)>& callback, bool result);
  bool initialized_ = false;
  std::function<void(bool)> shownCallback_;
};
