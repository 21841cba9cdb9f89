// The home tab that starts campaign runs: the current stage's picture, name and level progress,
// browsing the stages, play for 5 energy or (below 5) after the "home_play" video, the difficulty
// warning before either, and the entry buttons of the home features. It also shows the countdowns
// of the newbie pack, piggy bank and beginner missions, the piggy gauge, opens the login calendar
// on a new day and holds the rule that unlocks the level grant track.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class BattlePanel : public Tesk_Singleton<BattlePanel> {
 public:
  static constexpr int kEnergyPerRun = 5;
  static constexpr int kTimerNewbie = 0;
  static constexpr int kTimerPiggy = 1;
  static constexpr int kTimerBeginner = 3;
  static constexpr const char* kPlayVideo = "home_play";

  engine::Ref<engine::Text> txtNameMap;
  engine::Ref<engine::Text> txtCurrentLevel;
  engine::Ref<engine::Text> txtLongestSurvival;
  engine::Ref<engine::Image> imgMapBG;
  // One picture per stage, by stage number (sprite names).
  std::vector<std::string> mapSprites;
  engine::Ref<engine::Button> btnSelectMap, btnPreviosMap, btnNextMap, btnDailyMode, btnQuest, btnDailyReward,
      btnAdventure, btnSetting, btnPack, btnSubcription, btnBeginnerMissions, btnGrant;
  engine::Ref<engine::Text> txtTimeBeginner, txtSubcriptionTimer;
  engine::Ref<engine::Button> btnNewbiePack;
  engine::Ref<engine::Text> timerNewbiePack;
  engine::Ref<engine::Button> btnInfinityPack, btnPiggyBank;
  engine::Ref<engine::Text> txtTimerPiggy, txtProcessValuePiggy;
  engine::Ref<engine::Image> fillPiggy;
  engine::Ref<engine::Button> btnPlay, btnAdsPlay;
  engine::Ref<engine::GameObject> txtLockStage;
  std::vector<engine::Ref<engine::GameObject>> listNotiIcon;
  int stageSelect = 0;

  void OnCreated() override;
  void OnActivated() override;
  void OnDestroyed() override;

  void OnPlayButtonClicked();
  void OnPlayByVideoClicked();
  void UpdateUIBtnStart();
  void SetupDailyEventPanel();
  void DoOpenExpansionGrant();
  void DirectToUpgrade();
  void ResetPiggyBank();
  void SetupBtnNewbie();
  void SetupBtnBenginner();
  void SetupBtnPiggy();
  void ChangeMapSprite(int stage);
  void SetUpLevelInfo();
  void PreviousMapClick();
  void NextMapClick();
  // Opens the difficulty warning when the heroine looks too weak for the current level and the
  // warning was not shown for it yet; otherwise runs `callback`, the start of the run.
  void CheckLevelForWarning(bool isPlayAds, std::function<void()> callback);
  void CheckNewDay();

  void UpdateTimePackNewbie(int hours, int minutes);
  void UpdateTimePackPiggy(int hours, int minutes);
  void UpdateBeginnerTimer(int hours, int minutes);

  // "1d 6h" above 23 hours, else "23h 5m".
  static std::string FormatBeginnerTime(int hours, int minutes);
  static std::string FormatHoursMinutes(int hours, int minutes);

  static void Describe(engine::Fields<BattlePanel>& f);

 private:
  void WireButtons();
  void StartRunWithEnergy();
  void StartRunAfterVideo();
  bool RunStarting() const;
  static bool CurrentLevelPlayable();
  bool waitingForVideo_ = false;
  bool runStarting_ = false;
};
