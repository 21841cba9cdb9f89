#include "battle/hud/GamePanel.h"

#include <algorithm>
#include <cmath>

#include "battle/heroine/Player.h"
#include "battle/hud/HudLinks.h"
#include "battle/results/debug/UIFlowEx.h"
#include "battle/run/GameModeConfigs.h"
#include "battle/run/OnGameManager.h"
#include "battle/skills/SkillSelctionManager.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "equipment/EquipmentManager.h"
#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/Tween.h"
#include "services/ComponentExtension.h"
#include "services/MusicPlayer.h"
#include "services/NumberExtension.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(GamePanel)

namespace {

GAME_MODE Mode() { return GameModeConfigs::Instance()->game_mode; }
OnGameManager* Game() { return OnGameManager::Instance(); }
SoundManager* Sound() { return SoundManager::HasInstance() ? SoundManager::Instance() : nullptr; }
MusicPlayer* Music() { return MusicPlayer::HasInstance() ? MusicPlayer::Instance() : nullptr; }

void Click() {
  if (SoundManager* s = Sound()) s->PlayGameButton();
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& t, std::string text) {
  if (t) t->SetText(std::move(text));
}

bool IsFirstTimePlay() {
  UserData* user = DataManager::Instance()->userData.Get();
  return user && user->IsFirstTimePlay();
}

}  // namespace

void GamePanel::Describe(engine::Fields<GamePanel>& f) {
  f("tapPanel", &GamePanel::tapPanel)("btnTapToPlay", &GamePanel::btnTapToPlay)("joystick", &GamePanel::joystick)(
      "btnPause", &GamePanel::btnPause)("buttonHideUITop", &GamePanel::buttonHideUITop)(
      "buttonHideUIIngame", &GamePanel::buttonHideUIIngame)("btnTestWin", &GamePanel::btnTestWin)(
      "btnTestLose", &GamePanel::btnTestLose)("imgTap", &GamePanel::imgTap)("spriteTap", &GamePanel::spriteTap)(
      "txtTimer", &GamePanel::txtTimer)("playerExpBar", &GamePanel::playerExpBar)("txtPlayerLv", &GamePanel::txtPlayerLv)(
      "txtEnemyCounter", &GamePanel::txtEnemyCounter)("txtRoomCurrent", &GamePanel::txtRoomCurrent)(
      "textNotify", &GamePanel::textNotify)("enemyCounterObj", &GamePanel::enemyCounterObj)(
      "goldObj", &GamePanel::goldObj)("playerInfo", &GamePanel::playerInfo)("clearedPanel", &GamePanel::clearedPanel)(
      "defeatPanel", &GamePanel::defeatPanel)("bossWarning", &GamePanel::bossWarning)(
      "hurtWarning", &GamePanel::hurtWarning)("revivePanel", &GamePanel::revivePanel)(
      "canvasSkill", &GamePanel::canvasSkill)("revivalTimesAllowed", &GamePanel::revivalTimesAllowed)(
      "challengeTimerByMinute", &GamePanel::challengeTimerByMinute);
}

void GamePanel::OnCreated() {
  Tesk_Singleton::OnCreated();
  if (btnTapToPlay) {
    btnTapToPlay->gameObject().SetActive(true);
    btnTapToPlay->onClick.Connect(this, [this] { OnClickPlayBtn(); });
  }
  if (btnPause) btnPause->onClick.Connect(this, [this] { OnClickPause(); });
  if (buttonHideUITop) buttonHideUITop->onClick.Connect(this, [this] { OnClickHideUITop(); });
  if (buttonHideUIIngame) buttonHideUIIngame->onClick.Connect(this, [this] { OnClickHideUIIngame(); });
  // The debug controls exist only in a testers' build, behind its debug option.
#if GAME_DEBUG_TOOLS
  UIFlowEx::WireHud(*this);
#else
  for (engine::Button* b : {btnTestWin.Get(), btnTestLose.Get()})
    if (b) b->gameObject().SetActive(false);
#endif
  ShowJoystick(false);
  SetText(txtRoomCurrent, "1/1");
  if (textNotify) textNotify->gameObject().SetActive(false);
  if (canvasSkill) skillCanvasOrder_ = canvasSkill->sortOrder;
}

void GamePanel::GiveStick() {
  // The stick is hidden until the tap, so the heroine would not find it: she is handed this one.
  if (Player::HasInstance())
    if (PlayerMovement* move = Player::Instance()->playerMovement.Get(); move && joystick) move->joystick = joystick;
}

void GamePanel::OnFirstFrame() {
  Game()->AddSubcriber(this);
  GiveStick();
  // The skill panel is a scene object of its own: its canvas and the stick it hides are found
  // here when content does not name them.
  if (SkillSelctionManager::HasInstance()) {
    SkillSelctionManager* draft = SkillSelctionManager::Instance();
    if (!canvasSkill) {
      canvasSkill = engine::Ref<engine::Canvas>(draft->GetComponent<engine::Canvas>());
      if (canvasSkill) skillCanvasOrder_ = canvasSkill->sortOrder;
    }
    if (!draft->joystick) draft->joystick = joystick;
  }
}

void GamePanel::ShowJoystick(bool show) {
  engine::Joystick* stick = joystick.Get();
  if (!stick) return;
  if (!show) stick->ResetInput();
  stick->gameObject().SetActive(show);
}

// ---- broadcast ----

void GamePanel::GamePrepare() {
  if (MusicPlayer* m = Music()) {
    const int stage = LevelsConfig::Instance()->CurrentStage();
    m->SetupAudioMusic(stage == 0 || stage == 3 ? MUSIC_TYPE::GAME : MUSIC_TYPE::GAME1);
    m->SmoothPlay(0.5f);
  }
  revival = false;
  revivalTimesAllowed += EquipmentManager::Instance()->gradleSkillHandler.GetHpSkillRevivalTimes();
  GiveStick();
  switch (Mode()) {
    case GAME_MODE::Challenge:
      timer = challengeSeconds;
      nextChallengeMark_ = static_cast<int>(challengeSeconds / 30) - 1;
      break;
    case GAME_MODE::Daily:
      timer = HudLinks::dailyDuration() * 60.0f;
      SetText(txtTimer, NumberExtension::FormatTimer(timer));
      SetImgTapForDailyMode(static_cast<int>(GlobalConfig::Instance()->modeType));
      break;
    default:
      timer = 0;
      break;
  }
}

void GamePanel::GameStart() {
  if (Mode() == GAME_MODE::Daily) isTiming = true;
}

void GamePanel::GamePause() {
  SetActive(tapPanel, false);
  // The tap control comes back with the tap layer, so the next tap resumes the run.
  if (btnTapToPlay) btnTapToPlay->gameObject().SetActive(true);
  isPause = true;
}

void GamePanel::GameCompleted() {
  SetActive(tapPanel, false);
  isTiming = false;
  inDeathSequence_ = false;
  if (MusicPlayer* m = Music()) m->SmoothPause(0.1f, true);
  if (SoundManager* s = Sound()) s->PlayGameWin();
  SetSkillCanvasSorting(false);
  SetActive(clearedPanel, true);
  ComponentExtension::ActionWaitForSeconds(*this, kWinPopupDelay, [this] {
    SetActive(clearedPanel, false);
    UIHelper::ShowPopUp(POPUP_NAME::GameWin);
  });
}

void GamePanel::GameOver() {
  SetActive(tapPanel, false);
  isTiming = false;
  inDeathSequence_ = false;
  SetSkillCanvasSorting(false);
  if (MusicPlayer* m = Music()) m->SmoothPause(0.1f, true);
  if (SoundManager* s = Sound()) s->PlayGameLose();
  if (!revival) {
    UIHelper::ShowPopUp(POPUP_NAME::GameLose);
    return;
  }
  StartRoutine(LoseAfterDeath());
}

engine::Routine GamePanel::LoseAfterDeath() {
  if (Player::HasInstance())
    if (PlayerMovement* move = Player::Instance()->playerMovement.Get()) move->PlayAnimDie();
  co_await engine::WaitForSeconds{kDeathAnimTime};
  SetActive(defeatPanel, true);
  co_await engine::WaitForSeconds{kDefeatTime};
  SetActive(defeatPanel, false);
  UIHelper::ShowPopUp(POPUP_NAME::GameLose);
}

// ---- displays ----

void GamePanel::SetTextRoom(int roomCurrent, int rooms) {
  SetText(txtRoomCurrent, std::to_string(roomCurrent) + "/" + std::to_string(rooms - 1));
}

void GamePanel::UpdateEnemyCounter(int killed, int) { SetText(txtEnemyCounter, std::to_string(killed)); }

void GamePanel::DisplayPlayerLevel(int maxValue, int value, int lv) {
  if (engine::Image* bar = playerExpBar.Get()) {
    const float fill = maxValue > 0 ? static_cast<float>(value) / static_cast<float>(maxValue) : 0.0f;
    engine::Tween::KillTweensOf(*bar);
    engine::Ref<engine::Image> ref(bar);
    engine::Tween::To<float>(
        *bar, [ref] { return ref->fillAmount; }, [ref](float v) { ref->SetFillAmount(v); }, fill, kBarTweenTime);
  }
  SetText(txtPlayerLv, "Lv." + std::to_string(lv));
}

void GamePanel::LevelUp(float value) {
  if (engine::Image* bar = playerExpBar.Get()) {
    engine::Tween::KillTweensOf(*bar);
    bar->SetFillAmount(value);
  }
}

void GamePanel::ShowBossWarning() {
  if (isShowingWarning) return;
  if (SoundManager* s = Sound()) s->PlayBossComing();
  isShowingWarning = true;
  SetActive(hurtWarning, false);
  SetActive(bossWarning, true);
  ComponentExtension::ActionWaitForSeconds(*this, kWarningTime, [this] {
    SetActive(bossWarning, false);
    isShowingWarning = false;
  });
}

void GamePanel::ShowHurtWarning(bool isActive) { SetActive(hurtWarning, isActive && !isShowingWarning); }

void GamePanel::ShowNotifyInGame(const std::string& content) {
  if (!textNotify) return;
  textNotify->SetText(content);
  textNotify->gameObject().SetActive(true);
  StopRoutine(noticeRoutine_);
  noticeRoutine_ = ComponentExtension::ActionWaitForSeconds(*this, kNoticeTime, [this] {
    if (textNotify) textNotify->gameObject().SetActive(false);
  });
}

void GamePanel::SetImgTapForDailyMode(int mode) {
  if (!imgTap) return;
  if (engine::GameObject* parent = imgTap->gameObject().Parent())
    if (auto* img = parent->GetComponent<engine::Image>()) img->SetEnabled(false);
  imgTap->gameObject().SetActive(true);
  if (mode >= 0 && mode < static_cast<int>(spriteTap.size())) imgTap->sprite = spriteTap[static_cast<size_t>(mode)];
}

void GamePanel::SetSkillCanvasSorting(bool on) {
  engine::Canvas* canvas = canvasSkill.Get();
  if (!canvas || on == skillCanvasSortingOn_) return;
  skillCanvasSortingOn_ = on;
  // Below the HUD's own canvas, so the revive offer (a child of the HUD) and popups cover it.
  const engine::Canvas* own = GetComponent<engine::Canvas>();
  canvas->sortOrder = on ? skillCanvasOrder_ : (own ? own->sortOrder - 1 : skillCanvasOrder_);
}

// ---- clock ----

void GamePanel::Tick() {
  if (!isTiming) return;
  const float dt = engine::Time::deltaTime();
  switch (Mode()) {
    case GAME_MODE::Challenge: {
      const float before = timer;
      timer = std::max(0.0f, timer - dt);
      AnnounceChallengeTime(before, timer);
      break;
    }
    case GAME_MODE::Daily:
      timer -= dt;
      if (timer <= 0) {
        timer = 0;
        SetText(txtTimer, NumberExtension::FormatTimer(timer));
        Game()->GameOver();
        return;
      }
      break;
    default:
      timer += dt;
      break;
  }
  SetText(txtTimer, NumberExtension::FormatTimer(timer));
}

void GamePanel::AnnounceChallengeTime(float before, float after) {
  // Mark k is k x 30 seconds left; it is announced in the first frame whose clock shows it
  // (the second from k x 30 to k x 30 + 1), or, when a frame jumps over that second, in the
  // frame that passes it.
  while (nextChallengeMark_ >= 0) {
    const float mark = static_cast<float>(nextChallengeMark_) * 30.0f;
    if (!(after < mark + 1.0f) || before < mark) break;
    const int elapsed = static_cast<int>(challengeSeconds - mark);
    const int minutes = elapsed / 60, seconds = elapsed % 60;
    if (seconds == 0) {
      challengeTimerByMinute = static_cast<int>(mark / 60);
      thirtySecondChecked = false;
    } else {
      thirtySecondChecked = true;
    }
    --nextChallengeMark_;
    HudLinks::challengeTimeChanged(minutes, seconds);
  }
}

// ---- the tap, the pause button and the toggles ----

void GamePanel::OnClickPlayBtn() {
  Click();
  OnGameManager* game = Game();
  if (!startedGame) {
    // Only a prepared run starts; before its set-up there is nothing to start.
    if (!game->IsPreparing()) return;
    if (btnTapToPlay) btnTapToPlay->gameObject().SetActive(false);
    ShowJoystick(true);
    // Set at once, also in the first play, so a second tap within the start delay does not
    // start a second run or open a second opening draft.
    startedGame = true;
    StartRoutine(StartPlay(true));
  }
  if (isPause) {
    if (btnTapToPlay) btnTapToPlay->gameObject().SetActive(false);
    ShowJoystick(true);
    // Resuming continues the run: the start step ran once, at the first tap, and does not run
    // again (it would restart the run's clock and tell every subscriber the run starts anew).
    game->GameResume();
    isPause = false;
  }
}

engine::Routine GamePanel::StartPlay(bool firstStart) {
  co_await engine::WaitForSeconds{kStartDelay};
  Game()->GameStart();
  if (!firstStart || Mode() == GAME_MODE::Daily) co_return;
  if (IsFirstTimePlay()) StartRoutine(FirstPlayDraft());
  else OpenDraft();
}

engine::Routine GamePanel::FirstPlayDraft() {
  engine::Transform* hero = Game()->Heroine();
  const engine::Vec3 start = hero ? hero->position() : engine::Vec3{};
  co_await engine::WaitForSeconds{kFirstPlayWait};
  hero = Game()->Heroine();
  const float moved = hero ? engine::Vec3::Distance(hero->position(), start) : 0.0f;
  if (moved < kFirstPlayMoveDistance) co_await engine::WaitForSeconds{kFirstPlayIdleWait};
  OpenDraft();
}

void GamePanel::OpenDraft() { SkillSelctionManager::Instance()->PanelOn(); }

void GamePanel::OnClickPause() {
  Click();
  // Frozen time (a draft, a revive offer) and the death sequence leave the button inert, and so
  // does a run that is not being played.
  if (engine::Time::timeScale() == 0 || inDeathSequence_) return;
  OnGameManager* game = Game();
  if (game->game_State != GAME_STATE::GAME_PLAY && game->game_State != GAME_STATE::GAME_REVIVAL) return;
  game->GamePause();
  UIHelper::ShowPopUp(POPUP_NAME::Pause);
}

void GamePanel::OnClickHideUITop() {
  GlobalConfig* config = GlobalConfig::Instance();
  config->GameUIActive = !config->GameUIActive;
  const bool on = config->GameUIActive;
  if (btnPause) btnPause->gameObject().SetActive(on);
  SetActive(enemyCounterObj, on);
  SetActive(goldObj, on);
  SetActive(playerInfo, on);
}

void GamePanel::OnClickHideUIIngame() {
  GlobalConfig* config = GlobalConfig::Instance();
  config->HPBarActive = !config->HPBarActive;
  if (Player::HasInstance()) Player::Instance()->DeActiveHPBar(config->HPBarActive);
}

// ---- the death sequence ----

void GamePanel::ActiveRevivePanel() {
  if (revivalTimesAllowed <= 0) {
    Game()->GameOver();
    return;
  }
  inDeathSequence_ = true;
  SetActive(defeatPanel, true);
  ComponentExtension::ActionWaitForSeconds(*this, kDefeatTime, [this] {
    SetActive(defeatPanel, false);
    // The run may have ended in the meantime (the boss fell to a skill): no offer then.
    if (Game()->IsEnded()) return;
    --revivalTimesAllowed;
    std::string error;
    if (!engine::Instantiate(revivePanel, &transform(), &error)) {
      engine::Log::Error(gameObject().name() + ": no revive offer (" + error + "); the run is lost");
      Game()->GameOver();
    }
  });
}
