// The battle HUD: its counters and labels, the run clock of each mode (the challenge countdown's
// half-minute announcements included), the opening draft of the first play, the warnings, the
// pause button, and a resume that continues the run rather than starting it again.
#include <gtest/gtest.h>

#include "battle/heroine/Player.h"
#include "battle/hud/GamePanel.h"
#include "battle/hud/HudLinks.h"
#include "battle/skills/SkillSelctionManager.h"
#include "framework/PopupUI.h"
#include "platform/engine/SceneManager.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

// Tests the HUD on two stages. Panel gives a HUD without a level, whose clock and labels are
// driven by direct calls; Level loads the first scene and takes it up to the point where it waits
// for the tap. From there OnClickPlayBtn starts the run, the opening draft stops time until a card
// is picked, and only then can the pause button act. The mode has to be set before GamePrepare,
// which loads the clock for it.
class GamePanelTest : public testing::Test {
 protected:
  void SetUp() override { HudLinks::Reset(); }
  // The hooks are static and may capture a test's locals by reference, so they must not outlive
  // the test.
  void TearDown() override { HudLinks::Reset(); }

  // A HUD of its own, with the labels the clock and counters write.
  GamePanel& Panel() { return w.Hud(); }
  // The first level with its HUD, prepared and waiting for the tap.
  GamePanel& Level() {
    std::string error;
    EXPECT_TRUE(engine::SceneManager::LoadScene("00_00", &error)) << error;
    w.eng.Frames(2);
    // The loaded scene brings its own manager; w.game has to point to it, or later checks would
    // read another one.
    w.game = OnGameManager::Instance();
    w.game->GamePrepare();
    w.eng.Frames(40);
    return *GamePanel::Instance();
  }
  // Returns the simulated seconds until done holds, to within one frame, or about limit if it
  // never does, so a timeout shows up as a wrong time in the caller's check.
  float RunUntil(const std::function<bool()>& done, float limit) {
    float t = 0;
    while (!done() && t < limit) {
      w.eng.Frames(1);
      t += 1.0f / 60.0f;
    }
    return t;
  }

  battle_test::BattleWorld w;
};

TEST_F(GamePanelTest, CountersAndLevelLabel) {
  GamePanel& p = Panel();
  EXPECT_EQ(p.txtRoomCurrent->text, "1/1") << "before any room change";
  p.SetTextRoom(3, 6);
  // The total shown is one less than the count passed in: 6 gives 5.
  EXPECT_EQ(p.txtRoomCurrent->text, "3/5");
  p.UpdateEnemyCounter(12, 40);
  EXPECT_EQ(p.txtEnemyCounter->text, "12");
  p.DisplayPlayerLevel(200, 50, 4);
  EXPECT_EQ(p.txtPlayerLv->text, "Lv.4");
  w.eng.Frames(10);
  // 50 of the 200 needed is a quarter. The frames before this give the bar time to fill.
  EXPECT_FLOAT_EQ(p.playerExpBar->fillAmount, 0.25f);
  p.LevelUp(0);
  EXPECT_FLOAT_EQ(p.playerExpBar->fillAmount, 0);
}

TEST_F(GamePanelTest, ChallengeCountdownAnnouncesEveryHalfMinuteOnce) {
  GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Challenge);
  std::vector<std::pair<int, int>> heard;
  std::vector<float> at;
  GamePanel& p = Panel();
  HudLinks::challengeTimeChanged = [&](int mn, int s) {
    heard.emplace_back(mn, s);
    at.push_back(p.timer);
  };
  p.GamePrepare();
  EXPECT_FLOAT_EQ(p.timer, 600);
  const float dt = 1.0f / 60.0f;
  while (p.timer > 0) {
    const float before = p.timer;
    // Clamped so the countdown ends on exactly 0, which steps of 1/60 in floating point would
    // otherwise miss.
    p.timer = std::max(0.0f, p.timer - dt);
    p.AnnounceChallengeTime(before, p.timer);
  }
  // One mark for each 30 s of the 600, so 20. The hook receives the time elapsed, while the timer
  // holds the time left: 0:30 is heard at about 570.
  ASSERT_EQ(heard.size(), 20u);
  EXPECT_EQ(heard.front(), std::make_pair(0, 30));
  EXPECT_LT(at.front(), 571.0f) << "nothing in the first 30 s";
  EXPECT_EQ(heard[1], std::make_pair(1, 0));
  EXPECT_GE(at[1], 540.0f);
  EXPECT_EQ(heard.back(), std::make_pair(10, 0)) << "the last second announces the end";

  // A frame longer than a second still announces every mark it passes, once.
  heard.clear();
  GamePanel& q = Panel();
  q.GamePrepare();
  // From 600 to 535 passes the marks at 570 and 540; the next is at 510, so the step to 530 adds
  // nothing.
  q.AnnounceChallengeTime(600, 535);
  q.AnnounceChallengeTime(535, 530);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{0, 30}, {1, 0}}));
  // Passes the remaining 18 marks in one call; a timer below zero still counts the end only once.
  q.AnnounceChallengeTime(530, -3);
  EXPECT_EQ(heard.size(), 20u);
  EXPECT_EQ(heard.back(), std::make_pair(10, 0));
}

TEST_F(GamePanelTest, DailyClockCountsDownAndEndsTheRunLost) {
  GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Daily);
  HudLinks::dailyDuration = [] { return 2; };
  GamePanel& p = Panel();
  w.eng.Frames(1);  // the HUD subscribes
  p.GamePrepare();
  EXPECT_EQ(p.txtTimer->text, "02:00");
  w.game->GameStart();
  EXPECT_TRUE(p.isTiming) << "the daily clock starts at the start, without a draft";
  // 356 frames of a third of a second make 118.67 s, leaving 1.33 of the 120, shown rounded down
  // as 00:01. The 5 frames after that reach 120.33 and end the run.
  w.eng.Frames(356, 1.0f / 3.0f);
  EXPECT_EQ(p.txtTimer->text, "00:01");
  EXPECT_FALSE(w.game->IsEnded());
  w.eng.Frames(5, 1.0f / 3.0f);
  EXPECT_EQ(p.txtTimer->text, "00:00");
  EXPECT_EQ(w.game->game_State, GAME_STATE::GAME_OVER);
}

TEST_F(GamePanelTest, FirstPlayOpensTheDraftLaterWhenSheStaysPut) {
  w.User().SetIsFirstTimePlay(true);
  struct Case {
    bool moves;
    float opensAfter;  // seconds after the tap
  };
  for (const Case& c : {Case{false, 6.5f}, Case{true, 4.5f}}) {
    engine::Time::SetTimeScale(1);  // the draft of the case before stopped time
    GamePanel& hud = Level();
    hud.OnClickPlayBtn();
    if (c.moves) {
      w.eng.Frames(60);
      w.game->Heroine()->SetPosition(w.game->Heroine()->position() + engine::Vec3{2, 0, 0});
    }
    SkillSelctionManager* draft = SkillSelctionManager::Instance();
    // The moving case has already spent 60 frames, one second, since the tap. The tolerance of
    // 0.05 s is three frames.
    const float t = (c.moves ? 1.0f : 0.0f) + RunUntil([&] { return draft->IsOpen(); }, 10);
    EXPECT_NEAR(t, c.opensAfter, 0.05f) << (c.moves ? "moved" : "stayed");
  }
}

TEST_F(GamePanelTest, TheBossWarningKeepsTheHurtWarningOff) {
  GamePanel& p = Panel();
  p.ShowHurtWarning(true);
  EXPECT_TRUE(p.hurtWarning->activeSelf());
  p.ShowBossWarning();
  EXPECT_FALSE(p.hurtWarning->activeSelf());
  p.ShowHurtWarning(true);
  EXPECT_FALSE(p.hurtWarning->activeSelf());
  p.ShowBossWarning();  // dropped while one shows
  // Just over two seconds. Had the second boss warning been queued rather than dropped, it would
  // still be showing now.
  w.eng.Frames(121);
  EXPECT_FALSE(p.bossWarning->activeSelf());
  p.ShowHurtWarning(true);
  EXPECT_TRUE(p.hurtWarning->activeSelf());
}

TEST_F(GamePanelTest, PauseThenTapResumesWithoutStartingTheRunAgain) {
  w.User().SetIsFirstTimePlay(false);
  GamePanel& hud = Level();
  // Created before the tap so it hears the run's own Start; the count at the end would reach 2 if
  // resuming sent another.
  auto& log = w.Subscriber("Listener");
  (void)log;
  hud.OnClickPlayBtn();
  w.eng.Frames(31);
  ASSERT_EQ(w.game->game_State, GAME_STATE::GAME_PLAY);
  SkillSelctionManager* draft = SkillSelctionManager::Instance();
  ASSERT_TRUE(draft->IsOpen()) << "the opening draft";

  hud.OnClickPause();  // frozen by the draft: only a click
  EXPECT_EQ(w.game->game_State, GAME_STATE::GAME_PLAY);
  // Picking a card closes the draft, and time runs again within the next 20 frames.
  draft->listCardUI[0]->OnSkillButtonClicked();
  w.eng.Frames(20);
  ASSERT_EQ(engine::Time::timeScale(), 1);

  const float started = w.game->startTime;
  hud.OnClickPause();
  EXPECT_EQ(w.game->game_State, GAME_STATE::GAME_PAUSE);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(hud.tapPanel->activeSelf());
  hud.tapPanel->SetActive(true);  // the pause popup shows it again when it closes
  hud.OnClickPlayBtn();
  w.eng.Frames(60);
  EXPECT_EQ(w.game->game_State, GAME_STATE::GAME_PLAY);
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "Listener:Start"), 1);
  EXPECT_FLOAT_EQ(w.game->startTime, started) << "the run's clock is not restarted";
}

TEST_F(GamePanelTest, ThePauseButtonIsInertThroughTheDeathSequence) {
  w.User().SetIsFirstTimePlay(false);
  GamePanel& hud = Level();
  hud.OnClickPlayBtn();
  w.eng.Frames(31);
  // The open draft blocks pausing by itself, so it is closed first; otherwise the final check
  // would pass without the death sequence.
  SkillSelctionManager::Instance()->listCardUI[0]->OnSkillButtonClicked();
  w.eng.Frames(20);
  Player::Instance()->isLive = false;
  hud.ActiveRevivePanel();
  EXPECT_TRUE(hud.InDeathSequence());
  hud.OnClickPause();
  EXPECT_NE(w.game->game_State, GAME_STATE::GAME_PAUSE);
}

}  // namespace
