// The whole way a returning player takes into a run: the launch scene routes to "Home", the battle
// tab's Play button loads the first level behind the loading screen, and the level takes the screen over.
#include <gtest/gtest.h>

#include "battle/rooms/RoomManager.h"
#include "data/USER_DATA.h"
#include "home/BattlePanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Screen.h"
#include "services/LoadingPanel.h"
#include "tests/data/launch/LaunchTestSupport.h"

namespace {

// Runs frames until `done` holds or `seconds` of game time have passed.
template <class F>
bool RunUntil(launch_test::Launches& l, F done, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
    l.Frames(1);
    engine::Task::JoinWorkers();
  }
  return done();
}

TEST(HomeToLevelTest, PlayFromHomeLoadsTheFirstLevelAndLiftsTheLoadingScreen) {
  launch_test::Launches l;
  l.Launch();
  engine::Screen::Of();
  engine::PlayerPrefs::SetInt(USER_DATA::IsFirstTimePlay, 0);
  ASSERT_TRUE(engine::SceneManager::LoadScene("Init"));
  auto activeScene = [] { return engine::SceneManager::GetActiveScene().name(); };
  ASSERT_TRUE(RunUntil(l, [&] { return activeScene() == "Home"; }, 20)) << "routed to " << activeScene();

  l.Frames(2);
  auto* battle = engine::Engine::Current().FindObjectOfType<BattlePanel>();
  ASSERT_NE(battle, nullptr);
  ASSERT_TRUE(battle->btnPlay);
  battle->btnPlay->Press();

  LoadingPanel* panel = LoadingPanel::Instance();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil(l, [&] { return activeScene() == "00_00"; }, 20));
  EXPECT_NE(engine::Engine::Current().FindObjectOfType<RoomManager>(), nullptr);
  // The level's run set-up hides the loading canvas shortly after the scene became active.
  EXPECT_TRUE(RunUntil(l, [&] { return panel->canvas && !panel->canvas->activeSelf(); }, 5));
}

}  // namespace
