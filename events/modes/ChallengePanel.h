// The challenge tab: one row per stage reached (that has challenge data), each difficulty locked,
// open, won or claimed; an open one shows its play panel, whose play starts the challenge run for
// 10 energy; a won one pays its cash and evolution tokens when claimed.
#pragma once

#include <string>
#include <vector>

#include "events/modes/ChallengeLevelUI.h"
#include "framework/Tesk_Singleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class ChallengePanel : public TeskSDK::Singleton::Tesk_PersistentSingleton<ChallengePanel> {
 public:
  static constexpr int kEnergyCost = 10;

  engine::Ref<engine::GameObject> content;
  std::string challengeElement = "Home/ChallengeLevelRow";
  engine::Ref<engine::GameObject> scrollObj, playPanel;
  engine::Ref<engine::Button> btnPlay, btnClose;
  engine::Ref<engine::Text> textCashReward, textEvoTokenReward;
  std::vector<engine::Ref<engine::Text>> listTxtDescript;  // health, speed, attack
  engine::Ref<engine::Text> txtLevel;
  int _levelSelect = -1;
  int _id = -1;
  std::vector<engine::Ref<ChallengeLevelUI>> _listChallengeElementUI;  // index = stage
  std::vector<std::string> mapSprite;
  float rowSpacing = 16;

  static void Describe(engine::Fields<ChallengePanel>& f);

  void OnCreated() override;
  void OnDestroyed() override;
  void SetUp();
  void GenerateElement(int stage);
  void OnClickPlay(int stage, int id);
  void OnCLickClaim(int stage, int id);
  void OnClickPlayBtn();
  void OnCloseBntClicked();
  // The challenge scene of a stage: "00", "01", ...
  static std::string SceneName(int stage);

 private:
  bool starting_ = false;  // a run is on its way: the play button acts once
};
