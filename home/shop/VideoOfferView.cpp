/*
 * Turns an offer's timer into one of three states and puts that state on the cover, dot and clock.
 * Follow repeats Show through the owner's named call until the state is no longer Cooling, then
 * hands over to StopFollowing, which cancels that call, shows the state once more and may switch
 * the shop badges on.
 */
#include "home/shop/VideoOfferView.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/UserData.h"
#include "home/shop/ShopLinks.h"
#include "services/NumberExtension.h"

namespace video_offer {

State StateOf(const AdTimer& timer) {
  // The daily limit is tested first, so a used-up offer stays UsedUp even while its cooldown still
  // runs.
  if (!timer.IsCanShow()) return State::UsedUp;
  return timer.time_left() > 0 ? State::Cooling : State::Ready;
}

int VideosLeftToday(const AdTimer& timer) {
  const UserData* user = DataManager::Instance()->userData.Get();
  const bool noAds = user && user->IsNoAds();
  // The same rule as AdTimer::IsCanShow: without no-ads a negative daily value means no limit.
  if (!noAds && timer.max_time_per_day < 0) return -1;
  // Clamped because a negative result would read as unlimited in TodayText: 4 shown of 3 allowed
  // gives 0, not -1.
  return std::max(0, timer.max_time_with_removal - timer.showed_count());
}

std::string TodayText(const AdTimer& timer) {
  const int left = VideosLeftToday(timer);
  return left < 0 ? std::string("Today: unlimited") : "Today: " + std::to_string(left) + " times";
}

State Show(const Views& views) {
  const AdTimer* timer = views.timer.Get();
  const State state = timer ? StateOf(*timer) : State::Ready;
  if (engine::GameObject* cover = views.cover.Get()) cover->SetActive(state != State::Ready);
  if (engine::GameObject* dot = views.redDot.Get()) dot->SetActive(state == State::Ready);
  if (engine::Text* clock = views.clock.Get()) {
    clock->gameObject().SetActive(state != State::Ready);
    // A missing timer counts as Ready, which hides the clock; testing it here keeps it from being
    // dereferenced.
    clock->SetText(state == State::UsedUp || !timer ? std::string("Tomorrow")
                                                    : NumberExtension::FormatTimer(static_cast<float>(timer->time_left())));
  }
  return state;
}

void Follow(engine::Component& owner, const std::string& name, const Views& views) {
  // Following again under the same name replaces the earlier repeating call.
  owner.CancelInvoke(name);
  engine::Component* self = &owner;  // the repeating call ends with its owner
  owner.InvokeRepeating(name, 0, 1, [self, name, views] {
    if (Show(views) != State::Cooling) StopFollowing(*self, name, views);
  });
}

void StopFollowing(engine::Component& owner, const std::string& name, const Views& views) {
  owner.CancelInvoke(name);
  // Show also returns Ready for a missing offer, which must not light the badges.
  if (Show(views) == State::Ready && views.timer) ShopLinks::shopNotiActive(true);
}

}  // namespace video_offer
