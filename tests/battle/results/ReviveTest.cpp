// The death sequence and the revive offer: a death with an offer left shows the defeat panel for a
// second and then the offer, which stops the run and counts down on real time; every way out
// resumes the run first and then revives or ends it; a second death after a revive goes to the
// lose popup after the death animation. The warning before a level marks itself and plays once.
#include "battle/heroine/Player.h"
#include "battle/hud/GamePanel.h"
#include "battle/results/GameLosePopup.h"
#include "battle/results/RevivePanel.h"
#include "battle/results/WarningPopup.h"
#include "battle/skills/SkillSelctionManager.h"
#include "data/LevelsConfig.h"
#include "services/LoadingPanel.h"
#include "tests/battle/results/ResultsTestSupport.h"

namespace {

class ReviveTest : public results_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    w.User().SetIsFirstTimePlay(false);
    w.Subscriber("Listener");
    w.game->GamePrepare();
    w.eng.Frames(40);
    hud = GamePanel::Instance();
    hud->OnClickPlayBtn();
    w.eng.Frames(31);
    SkillSelctionManager::Instance()->listCardUI[0]->OnSkillButtonClicked();
    w.eng.Frames(20);
    w.log.clear();
  }
  RevivePanel* Offer() { return engine::FindObjectOfType<RevivePanel>(); }
  void Die() {
    Player::Instance()->isLive = false;
    hud->ActiveRevivePanel();
  }
  GamePanel* hud = nullptr;
};

TEST_F(ReviveTest, TheOfferFollowsTheDefeatPanelAndStopsTheRun) {
  Die();
  EXPECT_TRUE(hud->defeatPanel->activeSelf());
  w.eng.Frames(59);
  EXPECT_EQ(Offer(), nullptr);
  w.eng.Frames(2);
  ASSERT_NE(Offer(), nullptr);
  EXPECT_FALSE(hud->defeatPanel->activeSelf());
  EXPECT_EQ(hud->revivalTimesAllowed, 0) << "an offer is used up when it is made";
  EXPECT_EQ(w.game->game_State, GAME_STATE::GAME_PAUSE);
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(ReviveTest, TheCountdownRunningOutEndsTheRunAsARefusal) {
  Die();
  w.eng.Frames(62);
  ASSERT_NE(Offer(), nullptr);
  EXPECT_EQ(Offer()->txtCountdown->text, "5");
  w.eng.Frames(3 * 60);
  EXPECT_EQ(Offer()->txtCountdown->text, "2");
  w.eng.Frames(2 * 60 + 2);
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_EQ(w.log, (std::vector<std::string>{"Listener:Pause", "Listener:Resume", "Listener:Over"}));
  EXPECT_NE(GameLosePopup::instance(), nullptr) << "not revived: the lose popup opens at once";
}

TEST_F(ReviveTest, AFailedVideoLetsTheCountdownGoOnAndAWatchedOneRevives) {
  Die();
  w.eng.Frames(62 + 90);
  RevivePanel* offer = Offer();
  ASSERT_NE(offer, nullptr);
  offer->OnWatchClicked();
  EXPECT_EQ(offer->txtCountdown->text, "4");
  EXPECT_TRUE(offer->CountingDown());
  w.eng.Frames(60);
  EXPECT_EQ(offer->txtCountdown->text, "3");
  Videos(true);
  offer->OnWatchClicked();
  w.eng.Frames(1);
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_EQ(w.log, (std::vector<std::string>{"Listener:Pause", "Listener:Resume", "Listener:Revival"}));
  EXPECT_TRUE(Player::Instance()->isLive);
  EXPECT_EQ(engine::Time::timeScale(), 1);

  // No offer is left: the next death ends the run, after the death animation and the defeat panel.
  Die();
  EXPECT_TRUE(w.game->IsEnded());
  w.eng.Frames(104);
  EXPECT_FALSE(hud->defeatPanel->activeSelf());
  w.eng.Frames(2);
  EXPECT_TRUE(hud->defeatPanel->activeSelf());
  w.eng.Frames(60);
  EXPECT_NE(GameLosePopup::instance(), nullptr);
}

TEST_F(ReviveTest, AnOfferTornDownWithItsSceneDecidesNothing) {
  Die();
  w.eng.Frames(62);
  ASSERT_NE(Offer(), nullptr);
  engine::Destroy(Offer()->gameObject());
  w.eng.Frames(1);
  EXPECT_EQ(w.game->game_State, GAME_STATE::GAME_PAUSE);
}

class WarningTest : public results_test::LevelTest {};

TEST_F(WarningTest, OpeningMarksTheLevelAndPlayingSpendsOnce) {
  IStage& stage = *LevelsConfig::Instance()->CurrentStageData();
  WarningPopup& warning = Open<WarningPopup>("WarningPopup");
  EXPECT_EQ(stage.PlayTimeOnLevel(-1), 1) << "the shown mark is the failed-attempts counter at 1";
  warning.SetupBtn(true, false);
  w.User().SetCurrentEnergy(5);
  const int played = w.User().TotalPlayedMainStage();
  warning.btnContinue->Press();
  warning.btnContinue->Press();
  for (int i = 0; i < 600 && Loading(); ++i) w.eng.Frames(1);
  EXPECT_EQ(Energy(), 0);
  EXPECT_EQ(w.User().TotalPlayedMainStage(), played + 1);
}

TEST_F(WarningTest, PlayByVideoStartsOnlyAfterTheVideo) {
  WarningPopup& warning = Open<WarningPopup>("WarningPopup");
  warning.SetupBtn(true, true);
  warning.Play();
  EXPECT_FALSE(Loading()) << "no video, no free run";
  EXPECT_FALSE(warning.IsPlaying());
  Videos(true);
  warning.Play();
  EXPECT_TRUE(Loading());
}

}  // namespace
