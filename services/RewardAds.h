// Keeps one rewarded video loaded (reloading with a capped exponential back-off on game time
// after a failed load), shows it on request and reports its funnel and revenue. Every request
// is answered exactly once: true when the reward was earned, false when no video was ready or
// the video failed to display or was closed before its reward.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {
struct AdInfo;
}

class RewardAds : public engine::Component {
 public:
  std::string adUnitId;
  int retryAttempt = 0;
  // The pending request's callback; a new request replaces it.
  std::function<void(bool)> onRewardedVideoSuccess;
  std::string _where = "game_win";

  void OnCreated() override;
  void InitializeRewardedAds();
  void LoadRewardedAd();
  void ShowRewardedVideo(const std::string& where, std::function<void(bool)> callback);

  // Seconds before the next load after `failures` failed loads in a row: 2, 4, ... 64.
  static float RetryDelay(int failures);

  static void Describe(engine::Fields<RewardAds>& f) { f("adUnitId", &RewardAds::adUnitId); }

 private:
  void OnLoaded();
  void OnLoadFailed();
  void OnDisplayFailed();
  void OnClicked();
  void OnHidden();
  void OnRewardReceived();
  void OnRevenuePaid(const engine::AdInfo& info);
  static void Answer(std::function<void(bool)>& callback, bool result);
  bool initialized_ = false;
  // The request whose video is on screen.
  std::function<void(bool)> shownCallback_;
  std::string shownWhere_;
};
