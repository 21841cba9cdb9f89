// What the battle HUD asks of neighbours that come later: the challenge director's half-minute
// event and the daily director's duration.
// Each neighbour installs its function when it exists; the stand-ins answer a run without them.
#pragma once

#include <functional>

struct HudLinks {
  // GameModeChallengeManager.OnTimeChanged(elapsed minutes, 0 or 30).
  static std::function<void(int minutes, int seconds)> challengeTimeChanged;
  // DailyModeManager.duration, in minutes.
  static std::function<float()> dailyDuration;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};
