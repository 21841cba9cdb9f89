/*
 * Simulates an ad network inside the process: settings and setters decide whether loads succeed,
 * how long they take and how shows end. An ad goes through InitializeSdk, Load and Show, with its
 * state kept per format and ad unit id. These calls do not raise events themselves; they queue
 * timers, and EndFrame runs the ones that are due, so handlers run outside the call that caused
 * them. Without regular EndFrame calls nothing progresses. Banner calls only record state that can
 * be read back.
 */
#include "platform/services/AdsNetwork.h"

#include <memory>

#include "platform/engine/Log.h"
#include "platform/services/ServiceSettings.h"

namespace engine {

namespace {
constexpr const char* kNetworkName = "StandInNetwork";
// The enum value is the slot in the per-format arrays, so reordering or adding formats affects
// them all.
int Index(AdFormat format) { return static_cast<int>(format); }
}  // namespace

AdsNetwork& AdsNetwork::Get() { return Engine::Current().GetOrAddSystem<AdsNetwork>(); }

const char* AdsNetwork::FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
  }
  return "unknown";
}

// Runs once, on first need. Current values are passed as the fallbacks, so an absent setting keeps
// the built-in one. Keys are built per format, for example "ads.rewarded.fill".
void AdsNetwork::LoadSettings() {
  if (settingsLoaded_) return;
  settingsLoaded_ = true;
  ServiceSettings settings = ServiceSettings::Load();
  initFrames_ = static_cast<int>(settings.GetNumber("ads.initFrames", initFrames_));
  showSeconds_ = static_cast<float>(settings.GetNumber("ads.showSeconds", showSeconds_));
  revenue_ = settings.GetNumber("ads.revenue", revenue_);
  for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
    const std::string prefix = std::string("ads.") + FormatName(f);
    fill_[Index(f)] = settings.GetBool(prefix + ".fill", fill_[Index(f)]);
    latency_[Index(f)] = static_cast<float>(settings.GetNumber(prefix + ".latency", latency_[Index(f)]));
  }
}

void AdsNetwork::SetFill(AdFormat format, bool fill) {
  // Loading first matters in each setter: otherwise a later first load would overwrite the value
  // set here.
  LoadSettings();
  fill_[Index(format)] = fill;
}
void AdsNetwork::SetLoadLatency(AdFormat format, float seconds) {
  LoadSettings();
  latency_[Index(format)] = seconds;
}
void AdsNetwork::SetShowSeconds(float seconds) {
  LoadSettings();
  showSeconds_ = seconds;
}
void AdsNetwork::SetInitFrames(int frames) {
  LoadSettings();
  initFrames_ = frames;
}
// Applies to the next Show of this format only; a second call before that Show replaces the first.
void AdsNetwork::ScriptNextShow(AdFormat format, AdShowScript script) { nextShow_[Index(format)] = script; }

AdsNetwork::Events& AdsNetwork::EventsOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return banner;
    case AdFormat::Interstitial: return interstitial;
    case AdFormat::Rewarded: break;
  }
  return rewarded;
}

AdInfo AdsNetwork::Info(AdFormat format, const std::string& adUnitId, const std::string& placement) const {
  return AdInfo{adUnitId, kNetworkName, placement, revenue_, format};
}

// The frame count of 1 means that even a delay of zero waits for an EndFrame instead of running
// inside the caller.
void AdsNetwork::Later(float seconds, std::function<void()> fn) { timers_.push_back(Timer{seconds, 1, std::move(fn)}); }

void AdsNetwork::InitializeSdk() {
  LoadSettings();
  if (initialized_ || initializing_) return;
  // Nothing is marked as started here, so initialisation can be tried again once a key is present.
  if (sdkKey_.empty()) {
    Log::Error("AdsNetwork: no SDK key is configured (ads.sdkKey); ads stay off");
    return;
  }
  initializing_ = true;
  // The delay is zero seconds, so only frames count: with initFrames_ at 3, the third EndFrame
  // from now completes it. The flags change before the event, so a handler can call Load straight
  // away.
  timers_.push_back(Timer{0, initFrames_ < 1 ? 1 : initFrames_, [this] {
                            initializing_ = false;
                            initialized_ = true;
                            sdkInitialized.Raise();
                          }});
}

void AdsNetwork::Load(AdFormat format, const std::string& adUnitId) {
  LoadSettings();
  // Counts each request, including those refused or ignored below.
  ++loadRequests_[Index(format)];
  Unit& unit = units_[Index(format)][adUnitId];
  if (!initialized_) {
    Later(0, [this, format, adUnitId] { EventsOf(format).loadFailed.Raise(adUnitId, AdError{-1, "SDK not initialised"}); });
    return;
  }
  // A repeated request raises no event of its own; while one is loading, its caller shares the
  // pending result.
  if (unit.loading || unit.ready) return;
  unit.loading = true;
  Later(latency_[Index(format)], [this, format, adUnitId] {
    // Looked up again by id instead of keeping a reference across frames. The fill setting is also
    // read now, so a SetFill made during the wait decides the outcome.
    Unit& u = units_[Index(format)][adUnitId];
    u.loading = false;
    if (fill_[Index(format)]) {
      // Set before the event so that a loaded handler can call Show at once.
      u.ready = true;
      EventsOf(format).loaded.Raise(adUnitId, Info(format, adUnitId, {}));
    } else {
      EventsOf(format).loadFailed.Raise(adUnitId, AdError{204, "no fill"});
    }
  });
}

bool AdsNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
  auto& units = units_[Index(format)];
  // Uses find so that asking about an unknown unit does not create it.
  auto it = units.find(adUnitId);
  return initialized_ && it != units.end() && it->second.ready;
}

void AdsNetwork::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
  LoadSettings();
  ++showRequests_[Index(format)];
  const AdInfo info = Info(format, adUnitId, placement);
  // The script and the pending click are used up even if this show is then refused.
  const AdShowScript script = std::exchange(nextShow_[Index(format)], AdShowScript::Complete);
  const bool click = std::exchange(clickNext_[Index(format)], false);
  // One ad per format can be on screen, whatever its unit id. All three refusals report the same
  // error, and a loaded ad stays ready for another attempt.
  if (!IsReady(format, adUnitId) || script == AdShowScript::DisplayFail || showing_[Index(format)]) {
    Later(0, [this, format, adUnitId, info] {
      EventsOf(format).displayFailed.Raise(adUnitId, AdError{-23, "ad not ready to show"}, info);
    });
    return;
  }
  // Spent immediately, so showing this unit again needs a new Load.
  units_[Index(format)][adUnitId].ready = false;
  showing_[Index(format)] = true;
  // Shared by all copies of close, so only the first call counts and the ad cannot be hidden or
  // rewarded twice.
  auto done = std::make_shared<bool>(false);
  auto close = [this, format, adUnitId, info, done](bool watchedToEnd) {
    if (*done) return;
    *done = true;
    // Deferred so that a presenter may call close from within Present and the closing events still
    // arrive in a later EndFrame. The format is freed before they are raised, so a hidden handler
    // can show the next ad. The reward comes before hidden.
    Later(0, [this, format, adUnitId, info, watchedToEnd] {
      showing_[Index(format)] = false;
      if (format == AdFormat::Rewarded && watchedToEnd) EventsOf(format).rewardReceived.Raise(adUnitId, info);
      EventsOf(format).hidden.Raise(adUnitId, info);
    });
  };
  Later(0, [this, format, adUnitId, info, click, script, close] {
    Events& events = EventsOf(format);
    events.displayed.Raise(adUnitId, info);
    events.revenuePaid.Raise(adUnitId, info);
    if (click) events.clicked.Raise(adUnitId, info);
    // Until the presenter calls close, further shows of this format are refused. A scripted early
    // close uses a timer even when a presenter is set: with showSeconds_ at 30 it ends after 15,
    // without a reward.
    if (presenter_ && script == AdShowScript::Complete) {
      presenter_->Present(format, info.placement, showSeconds_, close);
    } else if (script == AdShowScript::ClosedEarly) {
      Later(showSeconds_ * 0.5f, [close] { close(false); });
    } else {
      Later(showSeconds_, [close] { close(true); });
    }
  });
}

void AdsNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  // Creates the record or reuses it; a repeated call changes the position but keeps the other
  // parameters and the shown state.
  Unit& unit = units_[Index(AdFormat::Banner)][adUnitId];
  unit.created = true;
  unit.parameters["position"] = position == BannerPosition::TopCenter ? "top_center" : "bottom_center";
}

void AdsNetwork::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
  units_[Index(AdFormat::Banner)][adUnitId].parameters[key] = value;
}

void AdsNetwork::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  char text[16];
  // Clamps to 0..1 and then truncates, so 0.5 becomes 127 and prints as 7F.
  auto byte = [](float c) { return static_cast<int>((c < 0 ? 0 : c > 1 ? 1 : c) * 255.0f); };
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
  units_[Index(AdFormat::Banner)][adUnitId].parameters["background"] = text;
}

void AdsNetwork::ShowBanner(const std::string& adUnitId) {
  Unit& unit = units_[Index(AdFormat::Banner)][adUnitId];
  // CreateBanner has to come first. Setting a parameter also makes a record, which is why the
  // created flag is tested and not mere presence.
  if (!unit.created) {
    Log::Warning("AdsNetwork: banner " + adUnitId + " shown before it was created");
    return;
  }
  unit.shown = true;
}

void AdsNetwork::HideBanner(const std::string& adUnitId) {
  auto& units = units_[Index(AdFormat::Banner)];
  if (auto it = units.find(adUnitId); it != units.end()) it->second.shown = false;
}

bool AdsNetwork::IsBannerShown(const std::string& adUnitId) const {
  auto& units = units_[Index(AdFormat::Banner)];
  auto it = units.find(adUnitId);
  return it != units.end() && it->second.shown;
}

// An unknown banner and an unset parameter both give an empty string.
std::string AdsNetwork::BannerParameter(const std::string& adUnitId, const std::string& key) const {
  auto& units = units_[Index(AdFormat::Banner)];
  auto it = units.find(adUnitId);
  if (it == units.end()) return {};
  auto p = it->second.parameters.find(key);
  return p == it->second.parameters.end() ? std::string() : p->second;
}

void AdsNetwork::EndFrame() {
  if (timers_.empty()) return;
  // Unscaled time keeps ads running when game time is slowed or paused.
  const float dt = Engine::Current().unscaledDeltaTime();
  // Due callbacks are moved out first because running one may add to timers_ and invalidate the
  // iterator.
  std::vector<std::function<void()>> due;
  for (auto it = timers_.begin(); it != timers_.end();) {
    it->remaining -= dt;
    // Both the frame count and the time must run out. The decrement comes first, so frames are
    // counted even while time remains. With a delay of 0.5 and frames of 0.25, the timer fires on
    // the second call.
    if (--it->frames <= 0 && it->remaining <= 0) {
      due.push_back(std::move(it->fn));
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  // A due event may start new timers; they wait for a later frame.
  for (auto& fn : due) fn();
}

}  // namespace engine
