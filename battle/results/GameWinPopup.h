// The popup that ends a won run: it computes the run's reward once, when it is created, shows it
// as a row of reward tiles, and pays it when the player leaves by Home or Next Level, and in
// addition after a watched double-claim video. Each way out acts once.
#pragma once

#include "battle/results/ResultReward.h"
#include "data/ConfigRecords.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class GameWinPopup : public PopupUI<GameWinPopup> {
 public:
  static constexpr int kNextLevelEnergy = 5;
  static constexpr float kPiggyDelay = 1;
  static constexpr const char* kSource = "level_complete";
  static constexpr const char* kDoublePlacement = "win_claimx2";

  engine::Ref<engine::Text> txtTimeScore;
  engine::Ref<engine::Text> txtEnemiesCount;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Button> btnHome;
  engine::Ref<engine::Button> btnNextLevel;
  engine::Ref<engine::Button> btnClaimX2;
  engine::Ref<ItemPackRewardUI> itemOrigin;
  engine::Ref<engine::GameObject> content;
  std::string expSprite;
  engine::Ref<engine::GameObject> piggyBoard;
  float timeAnimItem = 0.3f;
  float delay = 0.3f;
  DailyModeReward rewardDailyModel;
  bool isClaim = false;
  ResultReward reward;

  static void Describe(engine::Fields<GameWinPopup>& f);

  void OnCreated() override;
  void WillShowContent() override;
  void DidShowContent() override;

  void SetupUI();
  void SetupContentReward();
  void OnClaimComplete(bool isX2) { reward.Claim(isX2 ? 2 : 1, kSource, true); }
  void OnHomeButtonClicked();
  void OnNextLevelButtonClicked();
  void OnClaimX2ButtonClicked();

  // Home or Next Level has been taken: the single claim is paid and the scene is changing.
  bool HasLeft() const { return left_; }

 private:
  void DailyTiles();
  bool left_ = false;
};
