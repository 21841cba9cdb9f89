// The one entry point through which the game shows ads: rewarded videos, paced interstitials and
// the bottom banner. It starts the ads SDK, owns the three controllers, honours the no-ads
// state, and paces interstitials by a game-time timer and the remote pacing configuration.
// What it reads of the player, the run and the remote configuration comes through Context,
// which the data and battle layers fill in (the defaults read the no-ads preference and use
// the built-in pacing values).
#pragma once

#include <functional>
#include <string>

#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"
#include "services/BannerAds.h"
#include "services/InterstitialAds.h"
#include "services/RewardAds.h"

class AdsManager : public Tesk_Singleton<AdsManager> {
 public:
  // The interstitial pacing values of the remote configuration (InterAdsConfigs).
  struct Pacing {
    bool forcedShowOnDailyMode = true;
    bool forcedShowOnChallenge = true;
    int chapter = 1;
    int level = 1;
    int capping = 300;
  };
  struct Context {
    std::function<bool()> isNoAds;                 // UserData.IsNoAds
    std::function<std::string()> gameModeName;     // the name of GameModeConfigs.game_mode
    std::function<int()> currentStage;             // LevelsConfig.CurrentStage
    std::function<int()> currentLevelInStage;      // the current stage's CurrentLevelInStage
    std::function<Pacing()> pacing;                // RemoteConfig.InterAdsConfigs
  };
  static void SetContext(Context context);
  static bool IsNoAds();

  engine::Ref<InterstitialAds> interstitial;
  engine::Ref<RewardAds> reward;
  engine::Ref<BannerAds> banner;
  int timeShowRw = 0;
  float interTimer = 0;
  bool forcedShowInter = false;

  // Preferences.
  static int TimeShowReward();
  void SetTimeShowReward(int value);
  static bool CanShowNoAdsPopup();
  static void SetCanShowNoAdsPopup(bool value);
  static bool FirstTimeShowPopupNoAds();
  static void SetFirstTimeShowPopupNoAds(bool value);

  void ShowRewardedVideo(const std::string& where, std::function<void(bool)> callback);
  void ShowInterstitial(std::function<void(bool)> callback, const std::string& where);
  void ShowBanner();
  void HideBanner();

  void OnCreated() override;
  void OnFirstFrame() override;
  void Tick() override;

  static void Describe(engine::Fields<AdsManager>& f) {
    f("interstitial", &AdsManager::interstitial)("reward", &AdsManager::reward)("banner", &AdsManager::banner);
  }

 private:
  void OnSdkInitialized();
};
