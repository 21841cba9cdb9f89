// The home hub for tests: a returning player's launch through "Init" into "Home" with the game's
// content, a data folder that outlives single launches, the calendar clock set by the test, and
// taps on widgets at their place on the screen.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "data/TutorialManager.h"
#include "data/GlobalConfig.h"
#include "data/USER_DATA.h"
#include "data/UserData.h"
#include "home/BottomUI.h"
#include "home/HomeLinks.h"
#include "home/TutorialUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Task.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/data/launch/LaunchTestSupport.h"

namespace home_test {

inline std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

// Whether the page of a tab ("Shop", "Battle", ...) is what the hub shows.
inline bool PageShown(const std::string& tab) {
  engine::GameObject* go = engine::GameObject::Find("Home/Canvas/Pages/" + tab);
  return go && go->activeInHierarchy();
}

class HomeWorld : public launch_test::Launches {
 public:
  HomeWorld() { HomeLinks::Reset(); }
  ~HomeWorld() override {
    BottomUI::previewTab.reset();
    HomeLinks::Reset();
  }

  // Runs frames until `done` holds or `seconds` of game time have passed.
  template <class F>
  bool RunUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
      Frames(1);
      engine::Task::JoinWorkers();
    }
    return done();
  }

  // Launches a returning player (a new one is led into the first level) and waits until the hub
  // takes input. `beforeLaunch` runs once the engine exists, before the launch scene loads.
  template <class F>
  void LaunchHome(F beforeLaunch) {
    Launch();
    engine::Screen::Of();
    engine::PlayerPrefs::SetInt(USER_DATA::IsFirstTimePlay, 0);
    // Past the first tutorial too: its resume step is the end, so the battle tab closes it at
    // once and no overlay covers the hub (a test of the tutorial stores another step).
    engine::PlayerPrefs::SetInt(CACHE_TUTOR::CacheTutor1, TutorialUI::kStepEnded);
    // Today's login calendar counts as seen, so it does not open over the hub by itself; a test
    // of a new day sets the stored day back in `beforeLaunch`.
    engine::PlayerPrefs::SetInt(GlobalConfig::LastDayLogKey, now.Day());
    engine::PlayerPrefs::SetString(GlobalConfig::LastDayLogDateKey, now.ToDayText());
    beforeLaunch();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Init"));
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Home"; }, 20)) << "routed to " << ActiveScene();
    // Past the evolution list's warm-up too (laid out unseen for 0.05 s on the first frame).
    Frames(6);
  }
  void LaunchHome() {
    LaunchHome([] {});
  }

  // A press and release at the centre of the widget, one frame each.
  void Tap(const engine::GameObject& widget) {
    const engine::Rect r = engine::ScreenLayoutOf(widget).rect;
    const engine::Vec2 p{r.x + r.width / 2, r.y + r.height / 2};
    engine::Screen& screen = engine::Screen::Of();
    screen.input().PressPointer(p);
    Frames(1);
    screen.input().ReleasePointer(p);
    Frames(1);
  }
  void Tap(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->activeInHierarchy()) << path << " is hidden";
    Tap(*go);
  }

  UserData& User() { return *DataManager::Instance()->userData; }
};

}  // namespace home_test
