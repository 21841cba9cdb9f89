// The dice board drawn on the headless screen in a state that shows its looks (prizes of every
// kind, prizes won, the heroine on the board, the video roll's count); compared with the
// reference beside this file by the popup_shot_EventDice test. EVENTS_SHOT_DIR names where it goes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Screen.h"
#include "tests/events/dice/DiceTestSupport.h"

namespace {

TEST(PopupShot, EventDice) {
  dice_test::DiceWorld w;
  w.LaunchHome([] {
    engine::RenderConfig config;
    config.headless = true;
    ASSERT_TRUE(engine::Screen::Of().Open(config)) << engine::Screen::Of().LastError();
    engine::PlayerPrefs::SetInt(ManagerPrizzDice::CurrentPosDiceKey, 4);
  });
  LoadingPanel::Instance()->GotoScene("EventDice", {});
  ASSERT_TRUE(w.ArriveIn("EventDice"));
  w.VideoTimer().max_time_per_day = 5;
  w.Board().UpdateUIAdsRollingDice();
  ManagerPrizzClaimed& row = *w.Board().managerPrizzClaimed;
  for (int i : {1, 2, 3}) row.SetDatClaimed(w.Cells().dataTurns[i]);
  w.Seconds(1);
  const char* dir = std::getenv("EVENTS_SHOT_DIR");
  const std::filesystem::path out = std::filesystem::path(dir && *dir ? dir : ".") / "EventDice.png";
  engine::Screen::Of().RequestScreenshot(out.string());
  w.Frames(1);
  EXPECT_EQ(engine::Screen::Of().ScreenshotResult(), engine::Screen::ShotState::Written) << out;
  engine::Screen::Of().Close();
}

}  // namespace
