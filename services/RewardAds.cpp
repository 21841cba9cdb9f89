/*
 * Runs the request cycle of one rewarded ad unit. ShowRewardedVideo either answers at once or
 * moves the callback to shownCallback_, which the network's events then settle on reward, close or
 * display failure. Closing and display failure load the next video, while a failed load schedules
 * its own retry. InitializeRewardedAds must come first, since it connects the events and starts
 * the first load.
 */
#include "services/RewardAds.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/services/AdsNetwork.h"
#include "platform/services/AttributionSdk.h"
#include "platform/services/ServiceSettings.h"
#include "services/ATTRIBUTION_CONFIG.h"
#include "services/AdRevenueReport.h"
#include "services/AdsManager.h"
#include "services/AnalyticHelperCore.h"
#include "services/LOG_ADS.h"
#include "services/LOG_ONGAME.h"

ENGINE_REGISTER_COMPONENT(RewardAds)

namespace {
void Funnel(const char* name) { engine::AttributionSdk::Get().SendEvent(name, {{name, name}}); }
}  // namespace

// Both ends are clamped so the shift stays within 0 to 6: 1 failure gives 2 s, 3 give 8 s, and 6
// or more stay at 64 s.
float RewardAds::RetryDelay(int failures) { return static_cast<float>(1 << std::min(6, std::max(failures, 0))); }

void RewardAds::Answer(std::function<void(bool)>& callback, bool result) {
  // Taken before the call: a callback that asks for another video must not be answered twice.
  auto once = std::exchange(callback, nullptr);
  if (once) once(result);
}

void RewardAds::OnCreated() {
  // An id already set on the component wins; the settings value only fills an empty one.
  if (adUnitId.empty()) adUnitId = engine::ServiceSettings::Load().GetString("ads.rewardedAdUnitId");
}

void RewardAds::InitializeRewardedAds() {
  // A second call would connect the handlers again and start another load.
  if (initialized_) return;
  initialized_ = true;
  auto& events = engine::AdsNetwork::Get().rewarded;
  // Events carry the id of their ad unit, so those of other units are dropped by this test.
  // adUnitId is read when the event arrives, not when the handler is connected.
  auto mine = [this](const std::string& unit) { return unit == adUnitId; };
  events.loaded.Connect(this, [this, mine](const std::string& u, const engine::AdInfo&) { if (mine(u)) OnLoaded(); });
  events.loadFailed.Connect(this, [this, mine](const std::string& u, const engine::AdError&) { if (mine(u)) OnLoadFailed(); });
  events.displayed.Connect(this, [](const std::string&, const engine::AdInfo&) {});
  events.clicked.Connect(this, [this, mine](const std::string& u, const engine::AdInfo&) { if (mine(u)) OnClicked(); });
  events.revenuePaid.Connect(this, [this, mine](const std::string& u, const engine::AdInfo& info) { if (mine(u)) OnRevenuePaid(info); });
  events.hidden.Connect(this, [this, mine](const std::string& u, const engine::AdInfo&) { if (mine(u)) OnHidden(); });
  events.displayFailed.Connect(this, [this, mine](const std::string& u, const engine::AdError&, const engine::AdInfo&) {
    if (mine(u)) OnDisplayFailed();
  });
  events.rewardReceived.Connect(this, [this, mine](const std::string& u, const engine::AdInfo&) { if (mine(u)) OnRewardReceived(); });
  LoadRewardedAd();
}

void RewardAds::LoadRewardedAd() { engine::AdsNetwork::Get().LoadRewardedAd(adUnitId); }

void RewardAds::ShowRewardedVideo(const std::string& where, std::function<void(bool)> callback) {
  _where = where;
  onRewardedVideoSuccess = std::move(callback);
  // Without ads the request counts as earned: it is answered true and no video is shown.
  if (AdsManager::IsNoAds()) {
    AnalyticHelperCore::LogEvent(LOG_ADS::RAD_NoAds, LOG_ONGAME::where, where);
    Answer(onRewardedVideoSuccess, true);
    return;
  }
  Funnel(ATTRIBUTION_CONFIG::af_rewarded_eligible);
  AnalyticHelperCore::LogEvent(LOG_ADS::RAD_Request, LOG_ONGAME::where, where);
  engine::AdsNetwork& network = engine::AdsNetwork::Get();
  if (network.IsRewardedAdReady(adUnitId)) {
    AnalyticHelperCore::LogEvent(LOG_ADS::RAD_Show, LOG_ONGAME::where, where);
    Funnel(ATTRIBUTION_CONFIG::af_rewarded_displayed);
    // The video on screen answers the request that showed it, even if another request comes
    // in meanwhile.
    Answer(shownCallback_, false);
    shownCallback_ = std::exchange(onRewardedVideoSuccess, nullptr);
    // Kept apart from _where, which a later request overwrites, so the watched event names the
    // place that showed this video.
    shownWhere_ = where;
    network.ShowRewardedAd(adUnitId);
  } else {
    AnalyticHelperCore::LogEvent(LOG_ADS::RAD_Fail, LOG_ONGAME::where, where);
    Answer(onRewardedVideoSuccess, false);
  }
}

void RewardAds::OnLoaded() {
  retryAttempt = 0;
  Funnel(ATTRIBUTION_CONFIG::af_rewarded_api_called);
}

void RewardAds::OnLoadFailed() {
  // Counted before the delay is computed, so the first failure waits 2 s; OnLoaded sets the count
  // back to zero.
  ++retryAttempt;
  // Game time, so the back-off stands still while the game is paused.
  Invoke("LoadRewardedAd", RetryDelay(retryAttempt), [this] { LoadRewardedAd(); });
}

void RewardAds::OnDisplayFailed() {
  Answer(shownCallback_, false);
  LoadRewardedAd();
}

void RewardAds::OnClicked() { Funnel(ATTRIBUTION_CONFIG::af_rewarded_clicked); }

void RewardAds::OnHidden() {
  // Closed before its reward (after a reward the callback has already been answered).
  Answer(shownCallback_, false);
  LoadRewardedAd();
}

void RewardAds::OnRewardReceived() {
  AdsManager* manager = AdsManager::Instance();
  if (manager) manager->SetTimeShowReward(AdsManager::TimeShowReward() + 1);
  // Empties shownCallback_, so a close that follows finds nothing to answer with false and only
  // loads the next video.
  Answer(shownCallback_, true);
  if (manager) manager->interTimer = 0;
  AnalyticHelperCore::LogEvent(LOG_ADS::RAD_Watched, LOG_ONGAME::where, shownWhere_);
}

void RewardAds::OnRevenuePaid(const engine::AdInfo& info) {
  Funnel(ATTRIBUTION_CONFIG::af_rewarded_impression);
  AdRevenueReport::Send(info, ATTRIBUTION_CONFIG::video_reward);
}
