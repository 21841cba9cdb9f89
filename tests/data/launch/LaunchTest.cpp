// The launch through the real loop: the "Init" scene fetches, then routes a new player into the
// first level and a returning one to "Home", whatever the remote back end does.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/EnergySystem.h"
#include "data/USER_DATA.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/RemoteConfigBackend.h"
#include "tests/data/launch/LaunchTestSupport.h"

namespace {

namespace fs = std::filesystem;
using launch_test::Launches;

enum class Backend { Success, Failure, None };

struct LaunchCase {
  const char* name;
  Backend backend;
  friend void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }
};

class LaunchRoutingTest : public testing::TestWithParam<LaunchCase> {
 protected:
  // The game's content with a stand-in first level.
  void SetUp() override {
    const fs::path game = fs::path(GAME_SOURCE_DIR) / "content";
    for (const char* dir : {"audio", "config", "data", "templates"}) fs::create_directory_symlink(game / dir, content.path() / dir);
    fs::create_directories(content.path() / "scenes");
    for (const char* scene : {"Init.json", "Home.json"}) fs::create_symlink(game / "scenes" / scene, content.path() / "scenes" / scene);
    content.Write("scenes/00_00.json", R"({"objects": [{"name": "Level"}]})");
  }

  // One launch: loads "Init" and runs until the routing's continuation ran (or 20 s passed).
  std::string LaunchOnce(Launches& l, Backend backend, int& prepared) {
    if (backend == Backend::None) l.data.Write("services.json", R"({"analytics": {"available": false}})");
    else fs::remove(l.data.path() / "services.json");
    l.Launch(content.str());
    DataLinks::gamePrepare = [&prepared] { ++prepared; };
    if (backend == Backend::Failure) engine::RemoteConfigBackend::Get().ScriptNextFetch(engine::LastFetchStatus::Failure, engine::FetchFailureReason::Error);
    EXPECT_TRUE(engine::SceneManager::LoadScene("Init"));
    for (int i = 0; i < 20 * 60; ++i) {
      l.Frames(1);
      engine::Task::JoinWorkers();
      const std::string& scene = engine::SceneManager::GetActiveScene().name();
      if ((scene == "00_00" && prepared > 0) || scene == "Home") break;
    }
    return engine::SceneManager::GetActiveScene().name();
  }

  testing_support::TempDir content;
};

TEST_P(LaunchRoutingTest, NewPlayerPlaysTheFirstLevelThenReturnsHome) {
  Launches l;
  int prepared = 0;
  EXPECT_EQ(LaunchOnce(l, GetParam().backend, prepared), "00_00");
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(DataLinks::currentMode(), GAME_MODE::Campaign);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(USER_DATA::Energy, 50), 50);  // no energy spent on this path

  engine::PlayerPrefs::SetInt(USER_DATA::IsFirstTimePlay, 0);  // the first skill draft closed
  prepared = 0;
  EXPECT_EQ(LaunchOnce(l, GetParam().backend, prepared), "Home");
  EXPECT_EQ(prepared, 0);
}

INSTANTIATE_TEST_SUITE_P(Launch, LaunchRoutingTest,
                         testing::Values(LaunchCase{"FetchSucceeds", Backend::Success}, LaunchCase{"FetchFails", Backend::Failure},
                                         LaunchCase{"NoBackend", Backend::None}),
                         [](const testing::TestParamInfo<LaunchCase>& info) { return std::string(info.param.name); });

// The home scene carries the energy refill: it counts while the hub is shown and catches up
// once on the time the game was closed.
TEST_F(LaunchRoutingTest, EnergyRefillsAtHomeAndCatchesUpAfterARestart) {
  Launches l;
  int prepared = 0;
  l.Launch(content.str());
  engine::PlayerPrefs::SetInt(USER_DATA::IsFirstTimePlay, 0);
  ASSERT_EQ(LaunchOnce(l, Backend::Success, prepared), "Home");
  l.Frames(2);
  ASSERT_TRUE(EnergySystem::HasInstance());
  EnergySystem& energy = *EnergySystem::Instance();
  EXPECT_TRUE(energy.IsRecharging());
  engine::PlayerPrefs::SetInt(USER_DATA::Energy, 10);
  engine::PlayerPrefs::SetInt(EnergySystem::CurTimeKey, 3);
  l.Seconds(3.01f);
  EXPECT_EQ(energy.Energy(), 11) << "a unit when the countdown ends";
  EXPECT_EQ(energy.CurTime(), 300);
  l.eng->SendAppQuit();

  l.now = l.now.AddSeconds(150);
  ASSERT_EQ(LaunchOnce(l, Backend::Success, prepared), "Home");
  l.Frames(2);
  ASSERT_TRUE(EnergySystem::HasInstance());
  EXPECT_EQ(EnergySystem::Instance()->Energy(), 13) << "two whole minutes away";
  EXPECT_LE(EnergySystem::Instance()->CurTime(), 270);
}

TEST_F(LaunchRoutingTest, RoutingFromAPausedGameStillFinishesTheLoad) {
  Launches l;
  int prepared = 0;
  l.Launch(content.str());
  ASSERT_TRUE(engine::SceneManager::LoadScene("Init"));
  l.Frames(1);
  l.eng->SetTimeScale(0);
  DataLinks::gamePrepare = [&prepared] { ++prepared; };
  for (int i = 0; i < 20 * 60 && prepared == 0; ++i) {
    l.Frames(1);
    engine::Task::JoinWorkers();
  }
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "00_00");
}

}  // namespace
