/*
 * Turns the state of one SpecialRewardTimer into texts and visibility for a video button. SetAds
 * sets the whole look, CountDown refreshes it during a cool-down, and Watched records a video and
 * reports whether the upgrade is paid for. The struct keeps no count itself, so the timer stays
 * the one source.
 */
#include "equipment/talents/EvoVideoButton.h"

#include <algorithm>
#include <string>

#include "data/SpecialRewardTimer.h"
#include "home/HomeUi.h"
#include "platform/engine/GameObject.h"
#include "services/NumberExtension.h"

bool EvoVideoButton::CanWatch(const SpecialRewardTimer* videos) {
  return videos && videos->IsAvailableToday() && videos->IsReady();
}

void EvoVideoButton::SetNotifierText(const SpecialRewardTimer* videos, int required) const {
  const int watched = videos ? videos->TotalWatchRequired() : 0;
  const int perDay = videos ? videos->maxTurnToWatchForADay : 0;
  const int today = videos ? videos->TotalTurnWatchedToday() : 0;
  // Clamped at zero: 5 videos watched for a requirement of 3 show 0, not -2.
  home_ui::SetText(notifier, std::to_string(std::max(0, required - watched)));
  home_ui::SetText(turns, "Turn(s) left: " + std::to_string(std::max(0, perDay - today)) + "/" + std::to_string(perDay));
}

void EvoVideoButton::SetAds(const SpecialRewardTimer* videos, int required) const {
  SetNotifierText(videos, required);
  const bool turnLeft = videos && videos->IsAvailableToday();
  const bool ready = videos && videos->IsReady();
  // Ready shows the notifier alone, a cool-down shows timer and cover, and a day without turns, or
  // no timer object, leaves just the cover.
  home_ui::Show(cover, !(turnLeft && ready));
  home_ui::Show(notifier, turnLeft && ready);
  home_ui::Show(timer, turnLeft && !ready);
}

void EvoVideoButton::CountDown(const SpecialRewardTimer* videos) const {
  if (!videos) return;
  if (videos->IsReady()) {
    home_ui::Show(notifier, true);
    home_ui::Show(timer, false);
    home_ui::Show(cover, false);
    return;
  }
  home_ui::SetText(timer, NumberExtension::FormatTimer(static_cast<float>(videos->CurProgressTimeLeft())));
}

bool EvoVideoButton::Watched(SpecialRewardTimer& videos, int required) const {
  // Counted before the text is set, so the number shown includes this video.
  videos.WatchedAd();
  SetNotifierText(&videos, required);
  home_ui::Show(notifier, false);
  home_ui::Show(timer, true);
  home_ui::Show(cover, true);
  videos.DoTime();
  // Runs after the cool-down look is set, since it may replace that look when the day's turns are
  // used up.
  return CheckPlayerWatchEnoughAds(videos, required);
}

bool EvoVideoButton::CheckPlayerWatchEnoughAds(SpecialRewardTimer& videos, int required) const {
  // Tested before the daily limit: a last turn that also completes the count returns true and
  // leaves the timer alone.
  if (videos.TotalWatchRequired() >= required) return true;
  if (!videos.IsAvailableToday()) {
    videos.ClearTime();
    home_ui::Show(notifier, true);
    home_ui::Show(timer, false);
    home_ui::Show(cover, true);
  }
  return false;
}
