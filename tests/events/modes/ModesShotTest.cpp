// The daily-mode panel and the challenge tab drawn on the headless screen in states that show
// their looks; compared with the references beside this file by the popup_shot_* tests.
// EVENTS_SHOT_DIR names where the pictures go.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "events/modes/ChallengePanel.h"
#include "events/modes/DailyEventPopup.h"
#include "home/HomePanel.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Screen.h"
#include "tests/events/modes/ModesTestSupport.h"

namespace {

using modes_test::ModesWorld;
namespace Prefs = engine::PlayerPrefs;

// Launches the hub with `prefs` stored, runs `show`, and writes `name`.png. The screen opens
// after the taps: an open screen takes its input from its renderer's events, not from the test.
void Shoot(const std::string& name, const std::function<void()>& prefs, const std::function<void(ModesWorld&)>& show) {
  ModesWorld w;
  w.LaunchHome(prefs);
  show(w);
  engine::RenderConfig config;
  config.headless = true;
  ASSERT_TRUE(engine::Screen::Of().Open(config)) << engine::Screen::Of().LastError();
  w.Seconds(1);
  const char* dir = std::getenv("EVENTS_SHOT_DIR");
  const std::filesystem::path out = std::filesystem::path(dir && *dir ? dir : ".") / (name + ".png");
  engine::Screen::Of().RequestScreenshot(out.string());
  w.Frames(1);
  EXPECT_EQ(engine::Screen::Of().ScreenshotResult(), engine::Screen::ShotState::Written) << out;
  engine::Screen::Of().Close();
}

// Every card at another level: the hard one on a passed level (half pay), the easy one's free
// play of the day used up (the video button).
TEST(PopupShot, DailyEventPanel) {
  Shoot(
      "DailyEventPanel",
      [] {
        Prefs::SetInt("MissionDaily0", 1);
        Prefs::SetInt("MissionDailyFree Mission0", 0);
        Prefs::SetInt("MissionDaily2", 3);
      },
      [](ModesWorld& w) {
        w.Tap("Home/Canvas/Pages/Battle/Column/DailyMode");
        const DailyEventPopup& panel = *HomePanel::Instance()->dailyEventPanel->GetComponent<DailyEventPopup>();
        w.TapOn(*panel.listMission[static_cast<int>(DAILY_MODE_TYPE::HARD)]->btnPrevious);
      });
}

// Three stages reached, with a difficulty in each state: claimed, waiting to be claimed, open
// and locked.
TEST(PopupShot, ChallengeTab) {
  Shoot(
      "ChallengeTab",
      [] {
        Prefs::SetInt("CleardStage", 1);
        Prefs::SetInt("CurrentStage", 2);
        Prefs::SetInt("DataChallengeBtn00", static_cast<int>(ChallengeStateMode::Claimed));
        Prefs::SetInt("DataChallengeBtn01", static_cast<int>(ChallengeStateMode::Completed));
        Prefs::SetInt("DataChallengeBtn02", static_cast<int>(ChallengeStateMode::Unlocked));
        Prefs::SetInt("DataChallengeBtn10", static_cast<int>(ChallengeStateMode::Completed));
        Prefs::SetInt("DataChallengeBtn11", static_cast<int>(ChallengeStateMode::Unlocked));
      },
      [](ModesWorld& w) {
        BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Challenge);
        w.Frames(2);
      });
}

// The play panel of an open difficulty, over the rows.
TEST(PopupShot, ChallengePlay) {
  Shoot(
      "ChallengePlay", [] { Prefs::SetInt("DataChallengeBtn01", static_cast<int>(ChallengeStateMode::Unlocked)); },
      [](ModesWorld& w) {
        BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Challenge);
        w.Frames(2);
        w.TapOn(*ChallengePanel::Instance()->_listChallengeElementUI[0]->listChallengeMode[1]->btnPlay);
      });
}

}  // namespace
