// The popup that ends a won run: it computes the run's reward once, when it is created, shows it
// as a row of reward tiles, and pays it when the player leaves by Home or Next Level, and in
// addition after a watched double-claim video. Each way out acts once.
#pragma once

#include "battle/results/ResultPopup.h"
#include "data/ConfigRecords.h"

class GameWinPopup : public ResultPopupBase<GameWinPopup> {
 public:
  static constexpr int kNextLevelEnergy = 5;
  static constexpr const char* kSource = "level_complete";
  static constexpr const char* kDoublePlacement = "win_claimx2";

  engine::Ref<engine::Button> btnNextLevel;
  DailyModeReward rewardDailyModel;
  bool isClaim = false;

  static void Describe(engine::Fields<GameWinPopup>& f);

  void OnCreated() override;

  void SetupUI();
  void SetupContentReward();
  void OnClaimComplete(bool isX2) { reward.Claim(isX2 ? 2 : 1, kSource, true); }
  void OnHomeButtonClicked();
  void OnNextLevelButtonClicked();
  void OnClaimX2ButtonClicked();

 private:
  void DailyTiles();
};
