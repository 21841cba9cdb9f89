// The settings and pause popups: the switches show the stored flags and slide on real time, the
// pause's pages, quit and retry (each mode's own scene and energy, none for a daily run), and the
// tap layer coming back when the pause closes.
#include <gtest/gtest.h>

#include "battle/hud/GamePanel.h"
#include "battle/results/RunRetry.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "framework/UIHelper.h"
#include "home/settings/PausePopup.h"
#include "home/settings/SettingPopup.h"
#include "platform/engine/SceneManager.h"
#include "services/LoadingPanel.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

// Holds the battle world that each test drives; gtest builds a new fixture for each test, so a
// test has to set the flags and time scale it depends on.
class PausePopupTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // A fatal failure here keeps the test body from running without a scene. The manager is looked
    // up after the load and two frames.
    ASSERT_TRUE(engine::SceneManager::LoadScene("00_00", &error)) << error;
    w.eng.Frames(2);
    w.game = OnGameManager::Instance();
  }
  GlobalData& Flags() { return *DataManager::Instance()->globalData; }
  // Shows the popup by name, runs 30 frames, then hands out T's instance, so name and T must stand
  // for the same popup.
  template <class T>
  T& Open(const char* name) {
    EXPECT_NE(UIHelper::ShowPopUp(name), nullptr);
    w.eng.Frames(30);
    return *T::instance();
  }
  battle_test::BattleWorld w;
};

TEST_F(PausePopupTest, SwitchesShowTheStoredFlags) {
  Flags().SetIsSoundOn(true);
  Flags().SetIsVibrate(false);
  SettingPopup& s = Open<SettingPopup>("SettingPopup");
  // The knob rests at x = 100 for on and at -100 for off.
  EXPECT_FLOAT_EQ(s.nodeSfx->transform().localPosition().x, 100);
  EXPECT_EQ(s.btnSfx->GetComponent<engine::Image>()->color, s.spriteOn.color);
  EXPECT_FLOAT_EQ(s.nodeVibrate->transform().localPosition().x, -100);
  EXPECT_EQ(s.nodeVibrate->color, s.spriteNodeOff.color);
  EXPECT_EQ(s.btnVibrate->GetComponent<engine::Image>()->color, s.spriteOff.color);
}

TEST_F(PausePopupTest, ASwitchSlidesOnRealTimeWhileTheRunIsPaused) {
  Flags().SetIsVibrate(false);
  PausePopup& p = Open<PausePopup>("PausePopup");
  // With the scale at 0, a slide on scaled time would never move, so reaching 100 within 8 frames
  // proves real time.
  engine::Time::SetTimeScale(0);
  p.OnButtonVibrateClicked();
  EXPECT_TRUE(Flags().IsVibrate());
  EXPECT_EQ(p.btnVibrate->GetComponent<engine::Image>()->color, p.spriteOffNoTxt.color) << "the old state while it slides";
  w.eng.Frames(8);
  EXPECT_FLOAT_EQ(p.nodeVibrate->transform().localPosition().x, 100);
  EXPECT_EQ(p.btnVibrate->GetComponent<engine::Image>()->color, p.spriteOn.color);
  // The music flag is not set here, so expecting false after one press relies on music starting
  // on.
  p.OnButtonMusicClicked();
  EXPECT_FALSE(Flags().IsMusicOn());
}

TEST_F(PausePopupTest, ClosingBringsBackTheTapLayer) {
  GamePanel* hud = GamePanel::Instance();
  // Hidden by hand first, so that the last check cannot pass merely because the layer was never
  // hidden.
  hud->tapPanel->SetActive(false);
  PausePopup& p = Open<PausePopup>("PausePopup");
  p.Close();
  w.eng.Frames(30);
  EXPECT_EQ(PausePopup::instance(), nullptr);
  EXPECT_TRUE(hud->tapPanel->activeSelf());
}

TEST_F(PausePopupTest, QuitAsksFirstThenLeavesWithTimeRunning) {
  PausePopup& p = Open<PausePopup>("PausePopup");
  engine::Time::SetTimeScale(0);
  // Home only swaps the main panel for the question; resume swaps back, and btnQuit is what
  // leaves.
  p.btnHome->Press();
  EXPECT_FALSE(p.mainPanel->activeSelf());
  EXPECT_TRUE(p.quitPanel->activeSelf());
  p.btnResume->Press();
  EXPECT_TRUE(p.mainPanel->activeSelf());
  p.btnHome->Press();
  p.btnQuit->Press();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(LoadingPanel::Instance()->IsLoading());
}

// One retry: energy is the balance before, energyAfter the one after, offered the button's
// visibility, and starts whether loading begins.
struct RetryCase {
  const char* name;
  GAME_MODE mode;
  int energy;
  bool offered;
  bool starts;
  int energyAfter;
  const char* scene;
};

class PauseRetryTest : public PausePopupTest, public testing::WithParamInterface<RetryCase> {};

TEST_P(PauseRetryTest, RetryTakesTheModesOwnPathAndCost) {
  const RetryCase& c = GetParam();
  GameModeConfigs::Instance()->SetupCurrentMode(c.mode);
  GlobalConfig::Instance()->challengePlayed = ModelChallengePlay(1, 0);
  w.User().SetCurrentEnergy(c.energy);
  PausePopup& p = Open<PausePopup>("PausePopup");
  EXPECT_EQ(p.btnRetry->gameObject().activeSelf(), c.offered);
  EXPECT_EQ(RunRetry::Scene(), c.scene);
  engine::Time::SetTimeScale(0);
  // Called directly because the daily case hides the button, and the handler must refuse there by
  // itself.
  p.OnButtonRetryClicked();
  EXPECT_EQ(LoadingPanel::Instance()->IsLoading(), c.starts);
  EXPECT_EQ(w.User().CurrentEnergy(), c.energyAfter);
  EXPECT_EQ(engine::Time::timeScale(), c.starts ? 1 : 0) << "a refused retry leaves the run paused";
}

// Campaign takes 5 (12 to 7) and Challenge 10 (12 to 2); with 4 and 9 the energy stays untouched.
// The case name becomes the test's suffix, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Modes, PauseRetryTest,
    testing::Values(RetryCase{"Campaign", GAME_MODE::Campaign, 12, true, true, 7, "00_00"},
                    RetryCase{"CampaignShortOfEnergy", GAME_MODE::Campaign, 4, true, false, 4, "00_00"},
                    RetryCase{"Challenge", GAME_MODE::Challenge, 12, true, true, 2, "01"},
                    RetryCase{"ChallengeNeedsTen", GAME_MODE::Challenge, 9, true, false, 9, "01"},
                    RetryCase{"DailyIsNotRetried", GAME_MODE::Daily, 12, false, false, 12, "00_00"}),
    [](const testing::TestParamInfo<RetryCase>& i) { return std::string(i.param.name); });

}  // namespace
