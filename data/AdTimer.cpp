/*
 * Limits a video offer by a count of views and a cooldown in seconds, both read from and written
 * to preferences on each use. OnCreated builds the two keys from ID, so ID must be set before it
 * and the accessors used after it. Showed() starts the cooldown, and a tick each second or a claim
 * on the time away brings it down.
 */
#include "data/AdTimer.h"

#include <algorithm>
#include <cstdint>

#include "data/AwayTimeLedger.h"
#include "data/USER_DATA.h"
#include "platform/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(AdTimer)

namespace Prefs = engine::PlayerPrefs;

void AdTimer::OnCreated() {
  countKey_ = "Ad_" + ID;
  leftKey_ = "Ad_" + ID + "_Left";
}

void AdTimer::OnFirstFrame() { InvokeRepeating("CountDownTimerTarget", 1, 1, [this] { CountDownTimerTarget(); }); }

int AdTimer::showed_count() const { return Prefs::GetInt(countKey_, 0); }
void AdTimer::set_showed_count(int value) { Prefs::SetInt(countKey_, value); }
int AdTimer::time_left() const { return Prefs::GetInt(leftKey_, 0); }
void AdTimer::set_time_left(int value) { Prefs::SetInt(leftKey_, value); }

void AdTimer::Showed() {
  set_showed_count(showed_count() + 1);
  set_time_left(time_to_next);
}

void AdTimer::ResetTimeLeft() { set_time_left(time_to_next); }

void AdTimer::CatchUpTimeAway() {
  // Leaving before Claim() keeps the time away unclaimed when there is no cooldown to shorten.
  if (time_left() <= 0) return;
  const int64_t away = AwayTimeLedger::Claim("AdTimer." + ID);
  // With 300 left, 120 s away leaves 180 and 500 s leaves 0.
  if (away > 0) set_time_left(static_cast<int>(std::max<int64_t>(0, time_left() - away)));
}

bool AdTimer::IsCanShow() const {
  const bool noAds = Prefs::GetInt(USER_DATA::IsNoAds, 0) == 1;
  // Only the sign of max_time_per_day matters here; the limit compared below is
  // max_time_with_removal, so 3 allows counts 0 to 2.
  if (!noAds && max_time_per_day < 0) return true;
  return showed_count() < max_time_with_removal;
}

bool AdTimer::isActive() const { return IsCanShow() && time_left() <= 0; }

void AdTimer::CountDownTimerTarget() {
  // The repeating call keeps time while the object is inactive; the cooldown does not.
  if (!IsActiveAndEnabled()) return;
  if (time_left() > 0) set_time_left(time_left() - 1);
  curTime = time_left();
}
