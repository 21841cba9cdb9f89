#include "battle/hud/HudLinks.h"

std::function<void(int, int)> HudLinks::challengeTimeChanged;
std::function<float()> HudLinks::dailyDuration;

void HudLinks::Reset() {
  challengeTimeChanged = [](int, int) {};
  dailyDuration = [] { return 1.5f; };
}

namespace {
// Must stay below both definitions: statics in one file initialise in order.
const bool linksReady [[maybe_unused]] = (HudLinks::Reset(), true);
}
