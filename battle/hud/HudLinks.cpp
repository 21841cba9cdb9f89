#include "battle/hud/HudLinks.h"

std::function<void(int, int)> HudLinks::challengeTimeChanged;
std::function<int()> HudLinks::dailyDuration;
std::function<int()> HudLinks::revivalTimes;

void HudLinks::Reset() {
  challengeTimeChanged = [](int, int) {};
  dailyDuration = [] { return 5; };
  revivalTimes = [] { return 0; };
}

namespace {
const bool linksReady [[maybe_unused]] = (HudLinks::Reset(), true);
}
