// The popup that ends a lost run: it pays the share of the win's coins, experience and books
// that the rooms reached earn, no equipment. The player leaves by Home or by Retry (the same
// level again, for the mode's energy), or claims twice after a video. Each way out acts once.
#pragma once

#include "battle/results/ResultReward.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class GameLosePopup : public PopupUI<GameLosePopup> {
 public:
  static constexpr float kPiggyDelay = 1;
  static constexpr const char* kSource = "level_fail";
  static constexpr const char* kDoublePlacement = "lose_claimx2";

  engine::Ref<engine::Text> txtTimeScore;
  engine::Ref<engine::Text> txtEnemiesCount;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Button> btnHome;
  engine::Ref<engine::Button> btnRetry;
  engine::Ref<engine::Button> btnClaimX2;
  engine::Ref<ItemPackRewardUI> itemOrigin;
  engine::Ref<engine::GameObject> content;
  std::string expSprite;
  engine::Ref<engine::GameObject> piggyBoard;
  engine::Ref<engine::GameObject> handAnim;
  float timeAnimItem = 0.3f;
  float delay = 0.3f;
  bool isReady = false;
  bool isClamed = false;
  float percen_reward = 1;
  ResultReward reward;

  static void Describe(engine::Fields<GameLosePopup>& f);

  void OnCreated() override;
  void WillShowContent() override;
  void DidShowContent() override;

  void SetupUI();
  void SetupContentReward();
  void OnClaimComplete(bool isX2) { reward.Claim(isX2 ? 2 : 1, kSource, false); }
  void OnReTryButtonClicked();
  void OnHomeButtonClicked();
  void OnClaimX2ButtonClicked();

  bool HasLeft() const { return left_; }

 private:
  bool left_ = false;
};
