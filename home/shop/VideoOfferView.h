// How the shop shows a rewarded-video offer that has a daily count and a cooldown: ready (its red
// dot on), cooling down (a cover with the time left) or used up for the day (the cover saying so).
// The counts follow the offer's own limit, so "unlimited" reads as such and never as a negative.
#pragma once

#include <string>

#include "data/AdTimer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace video_offer {

enum class State { Ready, Cooling, UsedUp };

// An offer and the objects that show it; any of the objects may be missing.
struct Views {
  engine::Ref<AdTimer> timer;
  engine::Ref<engine::GameObject> cover;
  engine::Ref<engine::Text> clock;
  engine::Ref<engine::GameObject> redDot;
};

State StateOf(const AdTimer& timer);
// Videos still allowed today; -1 when the offer has no daily limit.
int VideosLeftToday(const AdTimer& timer);
// "Today: 3 times", "Today: unlimited".
std::string TodayText(const AdTimer& timer);
// Puts the offer's state on its views (Ready for a missing offer).
State Show(const Views& views);
// Shows the offer now and once a second, by a repeating call `name` of `owner`, while it cools
// down; then stops as StopFollowing does.
void Follow(engine::Component& owner, const std::string& name, const Views& views);
// Ends the repeating call and shows the state; a ready offer switches the shop badges on.
void StopFollowing(engine::Component& owner, const std::string& name, const Views& views);

}  // namespace video_offer
