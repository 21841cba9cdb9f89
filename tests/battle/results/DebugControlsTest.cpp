// The run's debug controls: a player's build has none (no buttons shown, no component to place);
// a testers' build shows them only with the debug option, and they end the run.
#include "battle/heroine/Player.h"
#include "battle/results/debug/UIFlowEx.h"
#include "tests/battle/results/ResultsTestSupport.h"

namespace {

class DebugControlsTest : public results_test::LevelTest {
 protected:
  void TearDown() override {
#if GAME_DEBUG_TOOLS
    UIFlowEx::SetEnabled(false);
#endif
    LevelTest::TearDown();
  }
  GamePanel& Hud() { return *GamePanel::Instance(); }
};

TEST_F(DebugControlsTest, HiddenWithoutTheDebugOption) {
  EXPECT_FALSE(Hud().btnTestWin->gameObject().activeSelf());
  EXPECT_FALSE(Hud().btnTestLose->gameObject().activeSelf());
#if !GAME_DEBUG_TOOLS
  EXPECT_EQ(engine::TypeRegistry::Get().Find("UIFlowEx"), nullptr) << "a player's build cannot place them";
#endif
}

#if GAME_DEBUG_TOOLS
TEST_F(DebugControlsTest, WithTheOptionWinEndsTheRunAsWonAndLoseOffersTheRevive) {
  UIFlowEx::SetEnabled(true);
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadScene("00_00", &error)) << error;
  w.eng.Frames(2);
  ASSERT_TRUE(Hud().btnTestLose->gameObject().activeSelf());
  Hud().btnTestLose->Press();
  EXPECT_FALSE(Player::Instance()->isLive);
  ASSERT_TRUE(Hud().btnTestWin->gameObject().activeSelf());
  Hud().btnTestWin->Press();
  EXPECT_EQ(OnGameManager::Instance()->game_State, GAME_STATE::GAME_COMPLETE);
}
#endif

}  // namespace
