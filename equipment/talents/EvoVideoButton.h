// The video side of an evolution upgrade panel, talent or special: how many videos the upgrade
// still needs, the turns left today, the cool-down between videos and the cover over the button
// while no video can be watched. The count and the limits are those of one SpecialRewardTimer.
#pragma once

#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

class SpecialRewardTimer;

struct EvoVideoButton {
  engine::Ref<engine::Text> notifier;  // videos still needed
  engine::Ref<engine::Text> turns;     // "Turn(s) left: n/max"
  engine::Ref<engine::Text> timer;     // the cool-down left
  engine::Ref<engine::GameObject> cover;

  // A turn is left today and the cool-down is over.
  static bool CanWatch(const SpecialRewardTimer* videos);

  void SetNotifierText(const SpecialRewardTimer* videos, int required) const;
  // The look for the timer's state now.
  void SetAds(const SpecialRewardTimer* videos, int required) const;
  // Each second of a cool-down.
  void CountDown(const SpecialRewardTimer* videos) const;
  // A video was watched to the end: it is counted and the cool-down starts. True once the count
  // reaches `required` (or passes it: a count carried over from a larger requirement).
  bool Watched(SpecialRewardTimer& videos, int required) const;
  // True once enough videos are counted; otherwise, with no turn left today, the cool-down is
  // dropped (nothing is left to wait for) and the button stays covered until the daily reset.
  bool CheckPlayerWatchEnoughAds(SpecialRewardTimer& videos, int required) const;
};
