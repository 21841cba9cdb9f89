#include "home/shop/VideoOfferView.h"

#include "data/AdTimer.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "services/NumberExtension.h"

namespace video_offer {

State StateOf(const AdTimer& timer) {
  if (!timer.IsCanShow()) return State::UsedUp;
  return timer.time_left() > 0 ? State::Cooling : State::Ready;
}

int VideosLeftToday(const AdTimer& timer) {
  const UserData* user = DataManager::Instance()->userData.Get();
  const bool noAds = user && user->IsNoAds();
  // The same rule as AdTimer::IsCanShow: without no-ads a negative daily value means no limit.
  if (!noAds && timer.max_time_per_day < 0) return -1;
  return std::max(0, timer.max_time_with_removal - timer.showed_count());
}

std::string TodayText(const AdTimer& timer) {
  const int left = VideosLeftToday(timer);
  return left < 0 ? std::string("Today: unlimited") : "Today: " + std::to_string(left) + " times";
}

State Show(const AdTimer& timer, engine::GameObject* cover, engine::Text* clock, engine::GameObject* redDot) {
  const State state = StateOf(timer);
  if (cover) cover->SetActive(state != State::Ready);
  if (redDot) redDot->SetActive(state == State::Ready);
  if (clock) {
    clock->gameObject().SetActive(state != State::Ready);
    clock->SetText(state == State::UsedUp ? std::string("Tomorrow")
                                          : NumberExtension::FormatTimer(static_cast<float>(timer.time_left())));
  }
  return state;
}

}  // namespace video_offer
