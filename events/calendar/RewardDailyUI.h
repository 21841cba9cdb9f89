// One login-point milestone chest of the calendar: a plain chest until the points reach it, lit
// with its claim button once they do, dimmed once claimed. Also the kinds of a single reward.
#pragma once

#include <vector>

#include "data/LoginRecords.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// RewardDaily::Type, the reward kinds, lives with the player data (data/LoginRecords.h).
class RewardDailyUI : public engine::Component {
 public:
  int id = 0;
  int pointRequest = 0;
  engine::Ref<engine::GameObject> lightImg;
  engine::Ref<engine::GameObject> canRewardImg;
  engine::Ref<engine::GameObject> opacityImg;
  engine::Ref<engine::GameObject> rewardBtnImg;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::Text> txtPoint;
  RewardDaily::Type rewardType = RewardDaily::Type::GOLD;
  int rewardValue = 0;
  std::vector<RewardDailyData> rewardDailyDatas;  // the list it last read

  void OnCreated() override;
  void SetUp(const std::vector<RewardDailyData>& data, int points);
  void SetUpReward(RewardDaily::Type rwType, int value);
  void OnClaimClicked();

  static void Describe(engine::Fields<RewardDailyUI>& f) {
    f("pointRequest", &RewardDailyUI::pointRequest)("lightImg", &RewardDailyUI::lightImg)(
        "canRewardImg", &RewardDailyUI::canRewardImg)("opacityImg", &RewardDailyUI::opacityImg)(
        "rewardBtnImg", &RewardDailyUI::rewardBtnImg)("btnClaim", &RewardDailyUI::btnClaim)("txtPoint", &RewardDailyUI::txtPoint);
  }
};
