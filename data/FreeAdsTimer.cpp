#include "data/FreeAdsTimer.h"

#include <algorithm>

#include "data/RemoteConfig.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(FreeAdsTimer)

void FreeAdsTimer::OnFirstFrame() {
  const int today = engine::Clock::Now().Day();
  if (today != engine::PlayerPrefs::GetInt(LastDayTimerKey, 0)) {
    ResetShowedCount();
    engine::PlayerPrefs::SetInt(LastDayTimerKey, today);
  }
  CatchUpTimeAway();
}

// The shop's cooldowns count on game time while the game runs, so only the time it was closed
// is taken off, once, at launch: a screen opened later in the session must not take the time it
// has been running off again.
void FreeAdsTimer::CatchUpTimeAway() {
  for (AdTimer* t : {coin.Get(), cash.Get(), silver_box.Get(), metal_box.Get(), super_box.Get(), rolling_dice.Get()})
    if (t) t->CatchUpTimeAway();
}

void FreeAdsTimer::ResetShowedCount() {
  for (AdTimer* t : {coin.Get(), cash.Get(), silver_box.Get(), metal_box.Get(), super_box.Get(), rolling_dice.Get()}) {
    if (t) t->set_showed_count(0);
  }
}

void FreeAdsTimer::ResetTime() {
  if (SpecialRewardTimer* t = evo_special.Get()) t->CatchUpTimeAway();
  if (SpecialRewardTimer* t = evo_normal.Get()) t->CatchUpTimeAway();
}

void FreeAdsTimer::SetupRemoteConfig() {
  const std::vector<RemoteAdsTimer>& rows = RemoteConfig::Instance()->AdsTimersList;
  AdTimer* shop[] = {coin.Get(), cash.Get(), silver_box.Get(), metal_box.Get(), super_box.Get()};
  for (size_t i = 0; i < 5 && i < rows.size(); ++i) {
    if (!shop[i]) continue;
    shop[i]->max_time_per_day = rows[i].timeSaw;
    shop[i]->time_to_next = rows[i].maxTime;
  }
  if (rows.size() > 5 && evo_normal) evo_normal->maxTurnToWatchForADay = rows[5].timeSaw;
  if (rows.size() > 6 && evo_special) evo_special->maxTurnToWatchForADay = rows[6].timeSaw;
  if (rows.size() > 7 && rolling_dice) {
    rolling_dice->max_time_per_day = rows[7].timeSaw;
    rolling_dice->time_to_next = rows[7].maxTime;
  }
  if (rows.size() < 8)
    engine::Log::Warning("FreeAdsTimer: AdsTimersList has " + std::to_string(rows.size()) + " of 8 rows; the rest keep their scene values");
}
