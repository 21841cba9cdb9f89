/*
 * Keeps a rewarded-video offer's daily count, cooldown and upgrade count in the preference store,
 * so they outlive the screen that shows them. OnCreated builds the keys first, because every
 * getter and setter depends on them, then either resumes the cooldown or clears it for a new day.
 * After a video, WatchedAd raises the counts and DoTime starts the cooldown, which Count lowers
 * once a second.
 */
#include "data/SpecialRewardTimer.h"

#include "data/AwayTimeLedger.h"
#include "data/GlobalConfig.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(SpecialRewardTimer)

namespace Prefs = engine::PlayerPrefs;

void SpecialRewardTimer::OnCreated() {
  engine::Ref<SpecialRewardTimer> self(this);
  // The listener outlives this call, so it holds a Ref and checks it rather than using a raw this.
  sceneListener_ = engine::SceneManager::AddSceneLoadedListener([self](engine::Scene&) {
    if (SpecialRewardTimer* t = self.Get()) t->OnTimeCountDown.clear();
  });
  watchedKey_ = "Ad_" + id;
  leftKey_ = "Ad_" + id + "_Left";
  // Offers given the same requirementKey share one upgrade count; the fallback is built from the
  // id and so is separate for each id.
  if (requirementKey.empty()) {
    requirementKey = "Ad_" + id + "_Required";
    engine::Log::Warning("SpecialRewardTimer " + id + ": no requirement key set; using " + requirementKey);
  }
  const int today = engine::Clock::Now().Day();
  const int lastDay = GlobalConfig::HasInstance() ? GlobalConfig::Instance()->lastDayLogin()
                                                  : Prefs::GetInt(GlobalConfig::LastDayLogKey, 0);
  if (today == lastDay) {
    // The time away comes off before counting resumes, so the first tick already sees the
    // shortened cooldown.
    CatchUpTimeAway();
    StartCount();
  } else {
    // A new day clears the daily count and the cooldown but leaves the upgrade count, which
    // carries over between days.
    SetTotalTurnWatchedToday(0);
    SetCurProgressTimeLeft(0);
  }
}

void SpecialRewardTimer::OnDestroyed() {
  if (sceneListener_ >= 0) engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
}

int SpecialRewardTimer::TotalTurnWatchedToday() const { return Prefs::GetInt(watchedKey_, 0); }
void SpecialRewardTimer::SetTotalTurnWatchedToday(int value) { Prefs::SetInt(watchedKey_, value); }
// A key never stored reads as 300 seconds, not 0, so IsReady is false until zero is stored.
int SpecialRewardTimer::CurProgressTimeLeft() const { return Prefs::GetInt(leftKey_, 300); }
void SpecialRewardTimer::SetCurProgressTimeLeft(int value) { Prefs::SetInt(leftKey_, value); }
int SpecialRewardTimer::TotalWatchRequired() const { return Prefs::GetInt(requirementKey, 0); }
void SpecialRewardTimer::SetTotalWatchRequired(int value) { Prefs::SetInt(requirementKey, value); }

void SpecialRewardTimer::WatchedAd() {
  SetTotalTurnWatchedToday(TotalTurnWatchedToday() + 1);
  SetTotalWatchRequired(TotalWatchRequired() + 1);
}

void SpecialRewardTimer::DoTime() {
  // DoTime does nothing before the day's first WatchedAd or while a cooldown is still running, so
  // calling it again cannot lengthen the wait.
  if (TotalTurnWatchedToday() > 0 && CurProgressTimeLeft() <= 0) {
    SetCurProgressTimeLeft(time_to_next);
    StartCount();
  }
}

bool SpecialRewardTimer::IsReady() const { return CurProgressTimeLeft() <= 0; }
void SpecialRewardTimer::ClearTime() { SetCurProgressTimeLeft(0); }
bool SpecialRewardTimer::IsAvailableToday() const { return TotalTurnWatchedToday() < maxTurnToWatchForADay; }

void SpecialRewardTimer::AdjustTimerByRealTime(int seconds) {
  const int left = CurProgressTimeLeft();
  // With 120 seconds left, 50 away leaves 70 and 200 away leaves 0. Once the day's videos are used
  // up the cooldown is left as it is.
  if (left <= 0 || TotalTurnWatchedToday() >= maxTurnToWatchForADay) return;
  SetCurProgressTimeLeft(left - seconds < 0 ? 0 : left - seconds);
}

void SpecialRewardTimer::CatchUpTimeAway() {
  // The ledger key is the offer's, so a screen built again does not catch up on the same pause.
  AdjustTimerByRealTime(static_cast<int>(AwayTimeLedger::Claim("SpecialRewardTimer." + id)));
}

void SpecialRewardTimer::StartCount() {
  // A second repeating Count would take off two seconds every second.
  if (!IsInvoking("Count")) InvokeRepeating("Count", 1, 1, [this] { Count(); });
}

void SpecialRewardTimer::Count() {
  // The tick that goes from 1 to 0 still calls the listeners; the next one only cancels the
  // repeat.
  if (CurProgressTimeLeft() <= 0) {
    CancelInvoke("Count");
    return;
  }
  SetCurProgressTimeLeft(CurProgressTimeLeft() - 1);
  // Listeners must not add to or clear this list while being called, as that would invalidate the
  // loop.
  for (auto& listener : OnTimeCountDown) {
    if (listener) listener();
  }
}
