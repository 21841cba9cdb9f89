/*
 * Runs the login calendar screen on top of LoginCalendar, which does the day change and the
 * claims, while the values shown are read from GlobalConfig. Activation first lets a new day
 * begin, then starts the countdown and draws days, chests and points. A click on a day comes back
 * through OnElementClaim, which redraws the same parts if the claim succeeds.
 */
#include "events/calendar/DailyRewardPopUp.h"

#include "data/GlobalConfig.h"
#include "events/calendar/LoginCalendar.h"
#include "events/ui/EventsUi.h"
#include "home/HomeUi.h"
#include "home/NotificationControllerUI.h"
#include "platform/prefs/Clock.h"

ENGINE_REGISTER_COMPONENT(DailyRewardPopUp)

namespace {
// The name under which the timer is both started and cancelled.
constexpr const char* kCountdown = "DailyRewardCountdown";
}

void DailyRewardPopUp::Describe(engine::Fields<DailyRewardPopUp>& f) {
  PopupUI::Describe(f);
  f("sliderProgress", &DailyRewardPopUp::sliderProgress)(
      "rewardDailyRewardElementUIs", &DailyRewardPopUp::rewardDailyRewardElementUIs)("rewardDaily", &DailyRewardPopUp::rewardDaily)(
      "txtTimeReset", &DailyRewardPopUp::txtTimeReset)("txtTotalDay", &DailyRewardPopUp::txtTotalDay)(
      "closeBtn", &DailyRewardPopUp::closeBtn);
}

void DailyRewardPopUp::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  // Bound once: the popup may become active many times.
  if (engine::Button* b = closeBtn.Get()) b->onClick.Connect(this, [this] { Close(); });
  for (int i = 0; i < static_cast<int>(rewardDailyRewardElementUIs.size()); ++i)
    if (DailyRewardElementUI* day = rewardDailyRewardElementUIs[i].Get()) {
      // A card's id is its position in the list. It has to be set before SetUp, which compares it
      // with today's login day.
      day->id = i;
      day->EvtClaimClick = [this](int index) { OnElementClaim(index); };
    }
}

void DailyRewardPopUp::OnActivated() {
  PopupUI::OnActivated();
  if (IsStripped()) return;
  // Comes before all the drawing below, which would otherwise show the state of the day before.
  LoginCalendar::ProcessNewDay();
  // Ends the timer of an earlier activation, so that two never run at once.
  CancelInvoke(kCountdown);
  InvokeRepeating(kCountdown, 0, 1, [this] { SetTimeToRefreshDaily(); });
  SetTimeToRefreshDaily();
  NotificationControllerUI::Run(&NotificationControllerUI::CheckNotiDailyReward);
  SetUpDays();
  SetUpTotalReward();
  SetUpTxtTotalDay();
}

void DailyRewardPopUp::SetUpDays() {
  // The list is fetched anew at each redraw, so a claim made just before is included. Cards beyond
  // the end of the data are left as they are.
  const std::vector<DailyData> days = GlobalConfig::Instance()->DailyTodayDatas();
  const int today = GlobalConfig::Instance()->todayLogin();
  for (int i = 0; i < static_cast<int>(rewardDailyRewardElementUIs.size()) && i < static_cast<int>(days.size()); ++i)
    if (DailyRewardElementUI* day = rewardDailyRewardElementUIs[i].Get()) day->SetUp(days[i], today);
}

void DailyRewardPopUp::OnElementClaim(int i) {
  // A refused claim leaves the screen untouched.
  if (!LoginCalendar::ClaimDay(i)) return;
  SetUpTxtTotalDay();
  SetUpTotalReward();
  SetUpDays();
  NotificationControllerUI::Run(&NotificationControllerUI::CheckNotiDailyReward);
}

void DailyRewardPopUp::SetUpTotalReward() {
  GlobalConfig& store = *GlobalConfig::Instance();
  const std::vector<RewardDailyData> claims = store.TotalRewardDatas();
  const int points = store.totalLoginReward();
  for (int k = 0; k < static_cast<int>(rewardDaily.size()); ++k) {
    RewardDailyUI* chest = rewardDaily[k].Get();
    if (!chest) continue;
    // The id and the required points are set before SetUp, which gets only the claims and the
    // player's points and so needs them in place.
    chest->id = k;
    chest->pointRequest = LoginCalendar::PointRequest(k);
    // A chest without a configured reward still gets its points and claim state below.
    if (k < static_cast<int>(store.rewardTotalDatas.size()))
      chest->SetUpReward(static_cast<RewardDaily::Type>(store.rewardTotalDatas[k].rewardType), store.rewardTotalDatas[k].rewardValue);
    chest->SetUp(claims, points);
  }
}

void DailyRewardPopUp::SetUpTxtTotalDay() {
  const int points = GlobalConfig::Instance()->totalLoginReward();
  home_ui::SetText(txtTotalDay, std::to_string(points));
  // The cast keeps the fraction: an integer division would leave the bar at 0 until the maximum is
  // reached.
  events_ui::SetSlider(sliderProgress, static_cast<float>(points) / LoginCalendar::kMaxPoints);
}

void DailyRewardPopUp::SetTimeToRefreshDaily() { home_ui::SetText(txtTimeReset, TimeToNextDayText(engine::Clock::Now())); }

std::string DailyRewardPopUp::TimeToNextDayText(const engine::DateTime& now) {
  // At 21:30:00 there are 8999 seconds left: 8999 / 3600 gives 2 hours, and the remaining 1799 /
  // 60 gives 29 minutes, so the text ends in "2h 29m". Leftover seconds are dropped, not rounded.
  const engine::DateTime end(now.Year(), now.Month(), now.Day(), 23, 59, 59);
  const int64_t left = engine::DateTime::SecondsBetween(now, end);
  const int64_t safe = left < 0 ? 0 : left;
  return "Next Reward in: " + std::to_string(safe / 3600) + "h " + std::to_string(safe % 3600 / 60) + "m";
}
