/*
 * Draws one milestone chest and passes its click on. SetUp picks the look from the points and
 * claims it is given, while LoginCalendar checks the stored data again at the click, so an
 * outdated picture cannot grant a chest.
 */
#include "events/calendar/RewardDailyUI.h"

#include "events/calendar/DailyRewardPopUp.h"
#include "events/calendar/LoginCalendar.h"
#include "home/HomeUi.h"
#include "home/NotificationControllerUI.h"

ENGINE_REGISTER_COMPONENT(RewardDailyUI)

void RewardDailyUI::OnCreated() {
  if (engine::Button* b = btnClaim.Get()) b->onClick.Connect(this, [this] { OnClaimClicked(); });
}

void RewardDailyUI::SetUpReward(RewardDaily::Type rwType, int value) {
  rewardType = rwType;
  rewardValue = value;
}

void RewardDailyUI::SetUp(const std::vector<RewardDailyData>& data, int points) {
  rewardDailyDatas = data;
  home_ui::SetText(txtPoint, std::to_string(pointRequest));
  const bool reached = points >= pointRequest;
  // An id outside the list counts as unclaimed.
  const bool claimed = id >= 0 && id < static_cast<int>(data.size()) && data[id].isClaim;
  home_ui::Show(lightImg, reached && !claimed);
  home_ui::Show(rewardBtnImg, reached && !claimed);
  // The exact opposite of the dimmed overlay, so one of the two is shown at all times.
  home_ui::Show(canRewardImg, !reached || !claimed);
  home_ui::Show(opacityImg, reached && claimed);
}

void RewardDailyUI::OnClaimClicked() {
  if (!LoginCalendar::ClaimMilestone(id)) return;
  if (DailyRewardPopUp* popup = DailyRewardPopUp::instance()) popup->SetUpTotalReward();
  NotificationControllerUI::Run(&NotificationControllerUI::CheckNotiDailyReward);
}
