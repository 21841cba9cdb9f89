#include "battle/hud/HudLinks.h"

std::function<void(int, int)> HudLinks::challengeTimeChanged;
std::function<int()> HudLinks::dailyDuration;

void HudLinks::Reset() {
  challengeTimeChanged = [](int, int) {};
  dailyDuration = [] { return 5; };
}

namespace {
const bool linksReady [[maybe_unused]] = (HudLinks::Reset(), true);
}
