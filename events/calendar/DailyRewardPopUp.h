// The login calendar screen: seven days with their rewards, the login-point bar and its milestone
// chests, and the time until the next day. Each time it becomes active it first runs the new-day
// step of LoginCalendar, so the calendar moves on only when the player looks at it.
#pragma once

#include <string>
#include <vector>

#include "events/calendar/DailyRewardElementUI.h"
#include "events/calendar/LoginCalendar.h"
#include "events/calendar/RewardDailyUI.h"
#include "framework/PopupUI.h"
#include "platform/prefs/DateTime.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class DailyRewardPopUp : public PopupUI<DailyRewardPopUp> {
 public:
  engine::Ref<engine::Slider> sliderProgress;
  std::vector<engine::Ref<DailyRewardElementUI>> rewardDailyRewardElementUIs;
  std::vector<engine::Ref<RewardDailyUI>> rewardDaily;
  engine::Ref<engine::Text> txtTimeReset;
  engine::Ref<engine::Text> txtTotalDay;
  engine::Ref<engine::Button> closeBtn;

  static void Describe(engine::Fields<DailyRewardPopUp>& f);

  void OnCreated() override;
  void OnActivated() override;
  void OnElementClaim(int i);
  // Pays the reward of day 1..7 (LoginCalendar::PayDayReward).
  bool SetReward(int day) { return LoginCalendar::PayDayReward(day); }
  void SetUpTotalReward();
  void SetUpTxtTotalDay();
  void SetTimeToRefreshDaily();
  void SetUpDays();

  // "Next Reward in: {h}h {m}m", the time left until 23:59:59 of the given day.
  static std::string TimeToNextDayText(const engine::DateTime& now);
};
