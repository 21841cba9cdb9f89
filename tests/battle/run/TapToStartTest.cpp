// Until the battle HUD exists, a prepared run in the first level waits for the first tap.
#include <gtest/gtest.h>

#include "battle/run/OnGameManager.h"
#include "battle/run/TapToStart.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Screen.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

TEST(TapToStartTest, APreparedRunStartsAtTheFirstTapAndNotBefore) {
  battle_test::BattleWorld w;
  engine::Screen& screen = engine::Screen::Of();
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadScene("00_00", &error)) << error;
  w.eng.Frames(2);
  OnGameManager* game = OnGameManager::Instance();
  auto* tap = engine::Engine::Current().FindObjectOfType<TapToStart>();
  ASSERT_NE(tap, nullptr);
  ASSERT_TRUE(tap->label);

  // A tap before the run is prepared starts nothing.
  screen.input().PressPointer({360, 300});
  w.eng.Frames(1);
  screen.input().ReleasePointer({360, 300});
  w.eng.Frames(1);
  EXPECT_NE(game->game_State, GAME_STATE::GAME_PLAY);

  game->GamePrepare();
  w.eng.Frames(30);
  EXPECT_EQ(game->game_State, GAME_STATE::GAME_PREPARE) << "the prepared run waits";
  EXPECT_TRUE(tap->label->activeSelf());

  screen.input().PressPointer({360, 300});
  w.eng.Frames(1);
  screen.input().ReleasePointer({360, 300});
  w.eng.Frames(1);
  EXPECT_EQ(game->game_State, GAME_STATE::GAME_PLAY);
  EXPECT_FALSE(tap->label->activeSelf());
}

}  // namespace
