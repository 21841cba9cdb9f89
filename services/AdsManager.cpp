/*
 * Routes ad requests to the three controllers and decides whether an interstitial may appear now.
 * The first frame starts the ads SDK, whose ready signal then starts the controllers. Player, run
 * and pacing values are read through one process-wide Context at each request, so changes take
 * effect without a restart. Tick advances the interstitial timer, which returns to zero when a
 * request passes the pacing test.
 */
#include "services/AdsManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdsNetwork.h"
#include "platform/services/ServiceSettings.h"

ENGINE_REGISTER_COMPONENT(AdsManager)

namespace {
// Built on first use, so SetContext can be called before an AdsManager exists.
AdsManager::Context& Current() {
  static AdsManager::Context context;
  return context;
}
}  // namespace

// Replaces the whole context: a function left empty falls back to its default even if an earlier
// context had set it.
void AdsManager::SetContext(Context context) { Current() = std::move(context); }

bool AdsManager::IsNoAds() {
  const Context& c = Current();
  // A supplied isNoAds function decides alone; the preference is read only without one.
  return c.isNoAds ? c.isNoAds() : engine::PlayerPrefs::GetInt("IsNoAds", 0) == 1;
}

int AdsManager::TimeShowReward() { return engine::PlayerPrefs::GetInt("TimeShowReward", 0); }
void AdsManager::SetTimeShowReward(int value) {
  engine::PlayerPrefs::SetInt("TimeShowReward", value);
  // Keeps the field in step with the stored count, which OnCreated loads into it.
  timeShowRw = value;
}
bool AdsManager::CanShowNoAdsPopup() { return engine::PlayerPrefs::GetInt("CanShowNoAdsPopup", 1) == 1; }
void AdsManager::SetCanShowNoAdsPopup(bool value) { engine::PlayerPrefs::SetInt("CanShowNoAdsPopup", value ? 1 : 0); }
bool AdsManager::FirstTimeShowPopupNoAds() { return engine::PlayerPrefs::GetInt("FirstTimeShowNoAds", 1) == 1; }
void AdsManager::SetFirstTimeShowPopupNoAds(bool value) {
  engine::PlayerPrefs::SetInt("FirstTimeShowNoAds", value ? 1 : 0);
}

void AdsManager::OnCreated() {
  Tesk_Singleton<AdsManager>::OnCreated();
  timeShowRw = TimeShowReward();
}

void AdsManager::OnFirstFrame() {
  engine::AdsNetwork& network = engine::AdsNetwork::Get();
  // Connected before InitializeSdk so that a start that finishes during the call is not missed.
  network.sdkInitialized.Connect(this, [this] { OnSdkInitialized(); });
  // The key is configuration, never part of the code, and is not logged.
  network.SetSdkKey(engine::ServiceSettings::Load().GetString("ads.sdkKey"));
  network.InitializeSdk();
  // Covers an SDK that is already up by now. The controllers may thus be started twice; BannerAds
  // ignores the second call.
  if (network.IsInitialized()) OnSdkInitialized();
}

void AdsManager::OnSdkInitialized() {
  if (InterstitialAds* i = interstitial.Get()) i->InitializeInterstitialAds();
  else engine::Log::Warning("AdsManager: no interstitial controller; interstitials stay off");
  if (RewardAds* r = reward.Get()) r->InitializeRewardedAds();
  else engine::Log::Warning("AdsManager: no rewarded controller; rewarded videos stay off");
  if (BannerAds* b = banner.Get()) b->InitializeBannerAds();
  else engine::Log::Warning("AdsManager: no banner controller; the banner stays off");
}

void AdsManager::Tick() { interTimer += engine::Time::deltaTime(); }

void AdsManager::ShowRewardedVideo(const std::string& where, std::function<void(bool)> callback) {
  if (RewardAds* r = reward.Get()) {
    r->ShowRewardedVideo(where, std::move(callback));
    return;
  }
  engine::Log::Warning("AdsManager: rewarded video \"" + where + "\" requested without a rewarded controller");
  // With no controller the caller still gets an answer: true in the no-ads state, false otherwise.
  if (callback) callback(IsNoAds());
}

void AdsManager::ShowInterstitial(std::function<void(bool)> callback, const std::string& where) {
  if (IsNoAds()) {
    // In the no-ads state the callback gets true at once, with no ad and no change to the timer.
    if (callback) callback(true);
    return;
  }
  const Context& c = Current();
  const Pacing pacing = c.pacing ? c.pacing() : Pacing{};
  const std::string mode = c.gameModeName ? c.gameModeName() : std::string("Campaign");
  if (mode == "Daily") forcedShowInter = pacing.forcedShowOnDailyMode;
  else if (mode == "Challenge") forcedShowInter = pacing.forcedShowOnChallenge;
  else forcedShowInter = false;

  bool show = forcedShowInter;
  if (!show) {
    const int stage = c.currentStage ? c.currentStage() : 0;
    const int level = c.currentLevelInStage ? c.currentLevelInStage() : 0;
    // All three limits must hold. With the default pacing, 299 seconds is too early, while 300
    // seconds at stage 1, level 1 passes. A missing stage or level function counts as 0 and fails
    // those defaults.
    show = interTimer >= static_cast<float>(pacing.capping) && stage >= pacing.chapter && level >= pacing.level;
  }
  if (!show) {
    if (callback) callback(false);
    return;
  }
  // Forced shows restart the wait too, and so does a request that then finds no controller.
  interTimer = 0;
  if (InterstitialAds* i = interstitial.Get()) {
    i->ShowInterstitial(std::move(callback), where);
  } else {
    engine::Log::Warning("AdsManager: interstitial \"" + where + "\" requested without an interstitial controller");
    if (callback) callback(false);
  }
}

void AdsManager::ShowBanner() {
  if (BannerAds* b = banner.Get()) b->ShowBanner();
}

void AdsManager::HideBanner() {
  if (BannerAds* b = banner.Get()) b->HideBanner();
}
