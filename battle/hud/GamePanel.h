// The heads-up display of a level scene and the part of the run that talks to the player: the
// tap that starts the run and resumes it after a pause, the joystick's visibility, the pause
// button, the run clock of each mode, the experience bar and level label, the room and kill
// counters, the boss and hurt warnings, the death sequence with its revive offer, and the
// opening of the two result popups.
#pragma once

#include <string>
#include <vector>

#include "battle/run/IGameSubscriber.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"

class GamePanel : public Tesk_Singleton<GamePanel>, public IGameSubscriber {
 public:
  static constexpr float kStartDelay = 0.5f;
  static constexpr float kFirstPlayWait = 4;
  static constexpr float kFirstPlayIdleWait = 2;
  static constexpr float kFirstPlayMoveDistance = 1;
  static constexpr float kChallengeSeconds = 600;
  // The challenge's length; shorter only when the executable is asked for a short clock (tests).
  inline static float challengeSeconds = kChallengeSeconds;
  static constexpr float kWarningTime = 2;
  static constexpr float kNoticeTime = 2;
  static constexpr float kDefeatTime = 1;
  static constexpr float kDeathAnimTime = 1.75f;
  static constexpr float kWinPopupDelay = 1.5f;
  static constexpr float kBarTweenTime = 0.1f;

  // ---- editor-set ----
  engine::Ref<engine::GameObject> tapPanel;
  engine::Ref<engine::Button> btnTapToPlay;
  engine::Ref<engine::Joystick> joystick;
  engine::Ref<engine::Button> btnPause;
  engine::Ref<engine::Button> buttonHideUITop;
  engine::Ref<engine::Button> buttonHideUIIngame;
  engine::Ref<engine::Button> btnTestWin;
  engine::Ref<engine::Button> btnTestLose;
  engine::Ref<engine::Image> imgTap;
  std::vector<std::string> spriteTap;
  engine::Ref<engine::Text> txtTimer;
  engine::Ref<engine::Image> playerExpBar;
  engine::Ref<engine::Text> txtPlayerLv;
  engine::Ref<engine::Text> txtEnemyCounter;
  engine::Ref<engine::Text> txtRoomCurrent;
  engine::Ref<engine::Text> textNotify;
  engine::Ref<engine::GameObject> enemyCounterObj;
  engine::Ref<engine::GameObject> goldObj;
  engine::Ref<engine::GameObject> playerInfo;
  engine::Ref<engine::GameObject> clearedPanel;
  engine::Ref<engine::GameObject> defeatPanel;
  engine::Ref<engine::GameObject> bossWarning;
  engine::Ref<engine::GameObject> hurtWarning;
  std::string revivePanel = "Battle/RevivePanel";  // template
  engine::Ref<engine::Canvas> canvasSkill;

  // ---- run ----
  float timer = 0;
  bool isTiming = false;
  bool startedGame = false;
  bool isPause = false;
  bool revival = false;
  int revivalTimesAllowed = 1;
  bool isShowingWarning = false;
  int challengeTimerByMinute = 15;
  bool thirtySecondChecked = false;

  float getTimer() const { return timer; }

  void OnCreated() override;
  void OnFirstFrame() override;
  void Tick() override;

  void GamePrepare() override;
  void GameStart() override;
  void GameRevival() override { revival = true; inDeathSequence_ = false; }
  void GamePause() override;
  void GameResume() override {}
  void GameOver() override;
  void GameCompleted() override;

  void SetTextRoom(int roomCurrent, int rooms);
  void UpdateEnemyCounter(int killed, int coin);
  void DisplayPlayerLevel(int maxValue, int value, int lv);
  void LevelUp(float value);
  void ShowBossWarning();
  void ShowHurtWarning(bool isActive);
  void ActiveRevivePanel();
  void StopTimer() { isTiming = false; }
  void StartTimer() { isTiming = true; }
  void ShowHealingButton() {}
  void HideHealingButton() {}
  void ShowNotifyInGame(const std::string& content);
  void ResetTimer() { timer = 0; }
  void SetImgTapForDailyMode(int mode);
  void OnClickPlayBtn();
  void OnClickPause();
  void OnClickHideUITop();
  void OnClickHideUIIngame();
  // The skill panel's canvas above the HUD (on) or below it, under the revive offer and popups.
  void SetSkillCanvasSorting(bool on);

  // From the heroine's death until she is revived or the run is lost: the pause button is inert.
  bool InDeathSequence() const { return inDeathSequence_; }
  // The half-minute announcements of the challenge countdown from `before` to `after` seconds
  // left: every mark crossed is announced once, also when one frame crosses several.
  void AnnounceChallengeTime(float before, float after);

  static void Describe(engine::Fields<GamePanel>& f);

 private:
  engine::Routine StartPlay(bool firstStart);
  engine::Routine FirstPlayDraft();
  engine::Routine LoseAfterDeath();
  void GiveStick();
  void OpenDraft();
  void ShowJoystick(bool show);

  bool inDeathSequence_ = false;
  int skillCanvasOrder_ = 0;
  bool skillCanvasSortingOn_ = true;
  int nextChallengeMark_ = -1;  // index k of the next half-minute mark (k x 30 s left)
  engine::RoutineHandle noticeRoutine_;
};
