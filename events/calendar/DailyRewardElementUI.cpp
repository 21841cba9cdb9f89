/*
 * Shows the state of one calendar day and passes a claim click, with the day's index, to the
 * callback set by its owner.
 */
#include "events/calendar/DailyRewardElementUI.h"

#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(DailyRewardElementUI)

void DailyRewardElementUI::OnCreated() {
  if (engine::Button* b = btnClaim.Get()) b->onClick.Connect(this, [this] { OnClaimClicked(); });
}

void DailyRewardElementUI::SetUp(const DailyData& dailyData, int todayLogin) {
  // id counts from 0 and todayLogin from 1: on login day 3, only the unclaimed card with id 2 is
  // offered.
  const bool offered = !dailyData.isClaim && id + 1 == todayLogin;
  home_ui::Show(finishImg, dailyData.isClaim);
  home_ui::Show(opacityImg, dailyData.isClaim);
  home_ui::Show(lightImg, offered);
  home_ui::Show(rewardBtn, offered);
}

void DailyRewardElementUI::OnClaimClicked() {
  home_ui::Click("daily_reward_claim");
  if (auto claim = EvtClaimClick) claim(id);
}
