// How the shop shows a rewarded-video offer that has a daily count and a cooldown: ready (its red
// dot on), cooling down (a cover with the time left) or used up for the day (the cover saying so).
// The counts follow the offer's own limit, so "unlimited" reads as such and never as a negative.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

class AdTimer;

namespace video_offer {

enum class State { Ready, Cooling, UsedUp };

State StateOf(const AdTimer& timer);
// Videos still allowed today; -1 when the offer has no daily limit.
int VideosLeftToday(const AdTimer& timer);
// "Today: 3 times", "Today: unlimited".
std::string TodayText(const AdTimer& timer);
// Puts the state on the cover, its clock and the red dot (any of them may be missing).
State Show(const AdTimer& timer, engine::GameObject* cover, engine::Text* clock, engine::GameObject* redDot);

}  // namespace video_offer
