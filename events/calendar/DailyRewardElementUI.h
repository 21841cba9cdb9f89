// One day of the login calendar: lit with its claim button on the current day of the cycle,
// dimmed and checked once claimed.
#pragma once

#include <functional>

#include "data/LoginRecords.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

class DailyRewardElementUI : public engine::Component {
 public:
  int id = 0;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::GameObject> lightImg;
  engine::Ref<engine::GameObject> finishImg;
  engine::Ref<engine::GameObject> opacityImg;
  engine::Ref<engine::GameObject> rewardBtn;
  std::function<void(int)> EvtClaimClick;

  void OnCreated() override;
  void SetUp(const DailyData& dailyData, int todayLogin);
  void OnClaimClicked();

  static void Describe(engine::Fields<DailyRewardElementUI>& f) {
    f("btnClaim", &DailyRewardElementUI::btnClaim)("lightImg", &DailyRewardElementUI::lightImg)(
        "finishImg", &DailyRewardElementUI::finishImg)("opacityImg", &DailyRewardElementUI::opacityImg)(
        "rewardBtn", &DailyRewardElementUI::rewardBtn);
  }
};
