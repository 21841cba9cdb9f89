// The popup that ends a lost run: it pays the share of the win's coins, experience and books
// that the rooms reached earn, no equipment. The player leaves by Home or by Retry (the same
// level again, for the mode's energy), or claims twice after a video. Each way out acts once.
#pragma once

#include "battle/results/ResultPopup.h"

class GameLosePopup : public ResultPopupBase<GameLosePopup> {
 public:
  static constexpr const char* kSource = "level_fail";
  static constexpr const char* kDoublePlacement = "lose_claimx2";

  engine::Ref<engine::Button> btnRetry;
  engine::Ref<engine::GameObject> handAnim;
  bool isReady = false;
  bool isClamed = false;
  float percen_reward = 1;

  static void Describe(engine::Fields<GameLosePopup>& f);

  void OnCreated() override;
  void DidShowContent() override;

  void SetupUI();
  void SetupContentReward();
  void OnClaimComplete(bool isX2) { reward.Claim(isX2 ? 2 : 1, kSource, false); }
  void OnReTryButtonClicked();
  void OnHomeButtonClicked();
  void OnClaimX2ButtonClicked();
};
