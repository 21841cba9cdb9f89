// The limits of an evolution upgrade offered for rewarded videos: videos a day, a cooldown after
// each, and the videos counted toward the current upgrade. The cooldown catches up on the time
// the game was away.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class SpecialRewardTimer : public engine::Component {
 public:
  int maxTurnToWatchForADay = 3;
  // Called every second of the cooldown; emptied at every scene load (they belong to a screen).
  std::vector<std::function<void()>> OnTimeCountDown;

  void OnCreated() override;
  void OnDestroyed() override;

  int TotalTurnWatchedToday() const;
  void SetTotalTurnWatchedToday(int value);
  int CurProgressTimeLeft() const;
  void SetCurProgressTimeLeft(int value);
  int TotalWatchRequired() const;
  void SetTotalWatchRequired(int value);

  void WatchedAd();
  void DoTime();
  bool IsReady() const;
  void ClearTime();
  bool IsAvailableToday() const;
  void AdjustTimerByRealTime(int seconds);
  // Catches the cooldown up on the time away since the last pause or quit, once per pause.
  void CatchUpTimeAway();

  static void Describe(engine::Fields<SpecialRewardTimer>& f) {
    f("maxTurnToWatchForADay", &SpecialRewardTimer::maxTurnToWatchForADay);
    f("id", &SpecialRewardTimer::id);
    f("time_to_next", &SpecialRewardTimer::time_to_next);
    f("requirementKey", &SpecialRewardTimer::requirementKey);
  }

 private:
  void Count();
  void StartCount();
  std::string id;
  int time_to_next = 300;
  std::string requirementKey;
  std::string watchedKey_;
  std::string leftKey_;
  int sceneListener_ = -1;
};
