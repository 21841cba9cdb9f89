// A prepared run in the first level waits behind the HUD's tap control for the first tap.
#include <gtest/gtest.h>

#include "battle/hud/GamePanel.h"
#include "battle/run/OnGameManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Screen.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

TEST(TapToPlayTest, APreparedRunStartsAtTheFirstTapAndNotBefore) {
  battle_test::BattleWorld w;
  engine::Screen& screen = engine::Screen::Of();
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadScene("00_00", &error)) << error;
  w.eng.Frames(2);
  OnGameManager* game = OnGameManager::Instance();
  GamePanel* hud = GamePanel::Instance();
  ASSERT_TRUE(hud->btnTapToPlay);
  auto tap = [&] {
    screen.input().PressPointer({360, 300});
    w.eng.Frames(1);
    screen.input().ReleasePointer({360, 300});
    w.eng.Frames(1);
  };

  // A tap before the run is prepared starts nothing.
  tap();
  EXPECT_NE(game->game_State, GAME_STATE::GAME_PLAY);

  game->GamePrepare();
  w.eng.Frames(30);
  EXPECT_EQ(game->game_State, GAME_STATE::GAME_PREPARE) << "the prepared run waits";
  EXPECT_TRUE(hud->btnTapToPlay->gameObject().activeSelf());
  EXPECT_FALSE(hud->joystick->gameObject().activeSelf());

  tap();
  EXPECT_FALSE(hud->btnTapToPlay->gameObject().activeSelf());
  EXPECT_TRUE(hud->joystick->gameObject().activeSelf());
  w.eng.Frames(30);  // the start follows half a second after the tap
  EXPECT_EQ(game->game_State, GAME_STATE::GAME_PLAY);
}

}  // namespace
