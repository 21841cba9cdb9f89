/*
 * After initialization the ad network's events drive a cycle: a load that fails is retried after a
 * delay, and an ad that closes or fails to display leads to the next load. A request moves its
 * callback from onInterComplete to shownCallback_ once an ad is ready, and the closing or failing
 * event answers it from there. InitializeInterstitialAds has to run first, since it connects the
 * handlers that give those answers.
 */
#include "services/InterstitialAds.h"

#include "platform/engine/Log.h"
#include "platform/services/AdsNetwork.h"
#include "platform/services/AttributionSdk.h"
#include "platform/services/ServiceSettings.h"
#include "services/ATTRIBUTION_CONFIG.h"
#include "services/AdRevenueReport.h"
#include "services/AnalyticHelperCore.h"
#include "services/LOG_ADS.h"
#include "services/LOG_ONGAME.h"
#include "services/RewardAds.h"

ENGINE_REGISTER_COMPONENT(InterstitialAds)

namespace {
// The name serves as the event and also as the key and value of its single parameter.
void Funnel(const char* name) { engine::AttributionSdk::Get().SendEvent(name, {{name, name}}); }
}  // namespace

// The slot is emptied before the call, so a callback that requests another ad can fill it again
// without losing the new callback, and a repeated event finds nothing to answer.
void InterstitialAds::Answer(std::function<void(bool)>& callback, bool result) {
  auto once = std::exchange(callback, nullptr);
  if (once) once(result);
}

void InterstitialAds::OnCreated() {
  // An id set on the component wins over the one in the service settings.
  if (adUnitId.empty()) adUnitId = engine::ServiceSettings::Load().GetString("ads.interstitialAdUnitId");
}

void InterstitialAds::InitializeInterstitialAds() {
  // A second pass would connect each handler twice and double the reported events.
  if (initialized_) return;
  initialized_ = true;
  auto& events = engine::AdsNetwork::Get().interstitial;
  // The events carry the id of the ad unit they concern; those for other units are ignored.
  auto mine = [this](const std::string& unit) { return unit == adUnitId; };
  events.loaded.Connect(this, [this, mine](const std::string& u, const engine::AdInfo&) { if (mine(u)) OnLoaded(); });
  events.loadFailed.Connect(this, [this, mine](const std::string& u, const engine::AdError&) { if (mine(u)) OnLoadFailed(); });
  events.displayed.Connect(this, [this, mine](const std::string& u, const engine::AdInfo&) { if (mine(u)) OnDisplayed(); });
  events.clicked.Connect(this, [this, mine](const std::string& u, const engine::AdInfo&) { if (mine(u)) OnClicked(); });
  events.hidden.Connect(this, [this, mine](const std::string& u, const engine::AdInfo&) { if (mine(u)) OnHidden(); });
  events.displayFailed.Connect(this, [this, mine](const std::string& u, const engine::AdError&, const engine::AdInfo&) {
    if (mine(u)) OnDisplayFailed();
  });
  events.revenuePaid.Connect(this, [this, mine](const std::string& u, const engine::AdInfo& info) { if (mine(u)) OnRevenuePaid(info); });
  LoadInterstitial();
}

void InterstitialAds::LoadInterstitial() { engine::AdsNetwork::Get().LoadInterstitial(adUnitId); }

void InterstitialAds::ShowInterstitial(std::function<void(bool)> callback, const std::string& where) {
  onInterComplete = std::move(callback);
  // Sent before the readiness check, so it also counts requests that find no ad. Such a request
  // starts no load of its own; that is left to the event handlers.
  Funnel(ATTRIBUTION_CONFIG::af_inters_eligible);
  engine::AdsNetwork& network = engine::AdsNetwork::Get();
  if (!network.IsInterstitialReady(adUnitId)) {
    Answer(onInterComplete, false);
    return;
  }
  engine::Log::Info("Show Interstitial");
  AnalyticHelperCore::LogEventDirect(LOG_ADS::iad_show, LOG_ONGAME::where, where);
  // An earlier request still waiting for its closing event is answered false here, before its slot
  // is reused.
  Answer(shownCallback_, false);
  // Stored before the network is called, so an event raised during that call already finds the
  // callback.
  shownCallback_ = std::exchange(onInterComplete, nullptr);
  network.ShowInterstitial(adUnitId, where);
}

void InterstitialAds::OnLoaded() {
  retryAttempt = 0;
  Funnel(ATTRIBUTION_CONFIG::af_inters_api_called);
}

void InterstitialAds::OnLoadFailed() {
  ++retryAttempt;
  // Counted up first, so the first failure asks for the delay of attempt 1; a successful load sets
  // the count back to 0.
  Invoke("LoadInterstitial", RewardAds::RetryDelay(retryAttempt), [this] { LoadInterstitial(); });
}

void InterstitialAds::OnDisplayed() { Funnel(ATTRIBUTION_CONFIG::af_inters_displayed); }

void InterstitialAds::OnDisplayFailed() {
  Answer(shownCallback_, false);
  LoadInterstitial();
}

void InterstitialAds::OnClicked() { Funnel(ATTRIBUTION_CONFIG::af_inters_clicked); }

// The caller hears of the closing before the next load is requested.
void InterstitialAds::OnHidden() {
  Answer(shownCallback_, true);
  LoadInterstitial();
}

void InterstitialAds::OnRevenuePaid(const engine::AdInfo& info) {
  engine::Log::Info("Interstitial revenue paid");
  // The impression is tied to the revenue event, while OnDisplayed reports the display under its
  // own name.
  Funnel(ATTRIBUTION_CONFIG::af_inters_impression);
  AdRevenueReport::Send(info, ATTRIBUTION_CONFIG::interstitial);
}
