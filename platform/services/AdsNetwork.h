// Stand-in for the ads mediation SDK: initialisation with an SDK key, then rewarded videos and
// interstitials (load, is-ready, show) and a banner (create, parameters, load, show, hide). Every
// event is raised on the main thread at the end of a frame, never inside the call that caused it.
// Fill, load latency and show time come from the settings (ads.*) and can be scripted:
//   ads.sdkKey, ads.initFrames (2), ads.showSeconds (3), ads.revenue (0.01),
//   ads.<rewarded|interstitial|banner>.fill (true) and .latency (0.5 real seconds).
// A shown ad is presented by the AdPresenter, if one is set, else closes after showSeconds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Signal.h"
#include "platform/services/AdPresenter.h"

namespace engine {

struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  std::string placement;
  double revenue = 0;
  AdFormat format = AdFormat::Rewarded;
};

struct AdError {
  int code = 0;
  std::string message;
};

enum class BannerPosition { TopCenter, BottomCenter };

// How the next show of a format goes.
enum class AdShowScript { Complete, DisplayFail, ClosedEarly };

class AdsNetwork : public EngineSystem {
 public:
  static AdsNetwork& Get();
  static const char* FormatName(AdFormat format);

  struct Events {
    Signal<const std::string&, const AdInfo&> loaded;
    Signal<const std::string&, const AdError&> loadFailed;
    Signal<const std::string&, const AdInfo&> displayed;
    Signal<const std::string&, const AdError&, const AdInfo&> displayFailed;
    Signal<const std::string&, const AdInfo&> clicked;
    Signal<const std::string&, const AdInfo&> hidden;
    Signal<const std::string&, const AdInfo&> revenuePaid;
    Signal<const std::string&, const AdInfo&> rewardReceived;  // rewarded only
    Signal<const std::string&, const AdInfo&> expanded;        // banner only
    Signal<const std::string&, const AdInfo&> collapsed;       // banner only
  };
  Events rewarded;
  Events interstitial;
  Events banner;
  Signal<> sdkInitialized;

  // ---- SDK ----
  void SetSdkKey(const std::string& key) { sdkKey_ = key; }
  // Initialises after ads.initFrames frames; without a key it never does (one error line).
  void InitializeSdk();
  bool IsInitialized() const { return initialized_; }

  void LoadRewardedAd(const std::string& adUnitId) { Load(AdFormat::Rewarded, adUnitId); }
  bool IsRewardedAdReady(const std::string& adUnitId) const { return IsReady(AdFormat::Rewarded, adUnitId); }
  void ShowRewardedAd(const std::string& adUnitId) { Show(AdFormat::Rewarded, adUnitId, {}); }
  void LoadInterstitial(const std::string& adUnitId) { Load(AdFormat::Interstitial, adUnitId); }
  bool IsInterstitialReady(const std::string& adUnitId) const { return IsReady(AdFormat::Interstitial, adUnitId); }
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    Show(AdFormat::Interstitial, adUnitId, placement);
  }

  void CreateBanner(const std::string& adUnitId, BannerPosition position);
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
  void LoadBanner(const std::string& adUnitId) { Load(AdFormat::Banner, adUnitId); }
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);
  bool IsBannerShown(const std::string& adUnitId) const;
  std::string BannerParameter(const std::string& adUnitId, const std::string& key) const;

  // ---- scripting (tests, debug tools) ----
  void SetFill(AdFormat format, bool fill);
  void SetLoadLatency(AdFormat format, float seconds);
  void SetShowSeconds(float seconds);
  void SetInitFrames(int frames);
  void ScriptNextShow(AdFormat format, AdShowScript script);
  // Also raise a click while the next shown ad of the format is up.
  void ScriptClick(AdFormat format) { clickNext_[static_cast<int>(format)] = true; }
  // The presenter stays owned by the caller; null restores the built-in timer.
  void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }
  int LoadRequests(AdFormat format) const { return loadRequests_[static_cast<int>(format)]; }
  int ShowRequests(AdFormat format) const { return showRequests_[static_cast<int>(format)]; }
  // Whether an ad of the format is on screen now.
  bool IsShowing(AdFormat format) const { return showing_[static_cast<int>(format)]; }

  void EndFrame() override;

 private:
  struct Unit {
    bool loading = false;
    bool ready = false;
    bool created = false;
    bool shown = false;
    std::map<std::string, std::string> parameters;
  };
  void LoadSettings();
  void Load(AdFormat format, const std::string& adUnitId);
  bool IsReady(AdFormat format, const std::string& adUnitId) const;
  void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);
  void Later(float seconds, std::function<void()> fn);
  Events& EventsOf(AdFormat format);
  AdInfo Info(AdFormat format, const std::string& adUnitId, const std::string& placement) const;

  bool settingsLoaded_ = false;
  bool initialized_ = false;
  bool initializing_ = false;
  std::string sdkKey_;
  int initFrames_ = 2;
  float showSeconds_ = 3;
  double revenue_ = 0.01;
  bool fill_[3] = {true, true, true};
  float latency_[3] = {0.5f, 0.5f, 0.5f};
  AdShowScript nextShow_[3] = {AdShowScript::Complete, AdShowScript::Complete, AdShowScript::Complete};
  bool clickNext_[3] = {false, false, false};
  int loadRequests_[3] = {0, 0, 0};
  int showRequests_[3] = {0, 0, 0};
  bool showing_[3] = {false, false, false};
  std::map<std::string, Unit> units_[3];
  AdPresenter* presenter_ = nullptr;
  struct Timer {
    float remaining;
    int frames;  // at least this many frame ends first
    std::function<void()> fn;
  };
  std::vector<Timer> timers_;
};

}  // namespace engine
