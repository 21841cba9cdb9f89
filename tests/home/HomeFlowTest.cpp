// A player's way through the hub by taps: the second launch lands on Home, the tabs switch, the
// stage select moves between the open stages, Play takes 5 energy and loads the chosen level, and
// back on Home a run's coins arrive in the bar, also the whole way from a won run's popup.
#include <gtest/gtest.h>

#include "battle/hud/GamePanel.h"
#include "battle/results/GameWinPopup.h"
#include "battle/run/OnGameManager.h"
#include "battle/skills/SkillCardUI.h"
#include "battle/skills/SkillSelctionManager.h"
#include "data/LevelsConfig.h"
#include "home/BattlePanel.h"
#include "home/SelectLevelPopup.h"
#include "home/TopUI.h"
#include "services/LoadingPanel.h"
#include "services/NumberExtension.h"
#include "tests/home/HomeTestSupport.h"

namespace {

constexpr const char* kBattle = "Home/Canvas/Pages/Battle/Column/";
constexpr const char* kPopup = "Popups/SelectLevelPopup/Window/";

TEST(HomeFlowTest, FromTheSecondLaunchThroughTheHubIntoTheChosenLevelAndBack) {
  home_test::HomeWorld w;
  // The first launch takes a new player straight into the first level.
  w.Launch();
  engine::Screen::Of();
  ASSERT_TRUE(engine::SceneManager::LoadScene("Init"));
  ASSERT_TRUE(w.RunUntil([] { return home_test::ActiveScene() == "00_00"; }, 20)) << home_test::ActiveScene();
  // That run cleared the first two levels and the first skill draft counted the player in.
  engine::PlayerPrefs::SetInt(USER_DATA::IsFirstTimePlay, 0);
  engine::PlayerPrefs::SetInt("IStage0CleardLevel", 1);
  engine::PlayerPrefs::SetInt("IStage0CurrentLevel", 2);
  w.Frames(2);

  w.LaunchHome([] {});
  EXPECT_EQ(home_test::ActiveScene(), "Home");
  EXPECT_TRUE(home_test::PageShown("Battle"));
  BattlePanel* panel = BattlePanel::Instance();
  EXPECT_EQ(panel->txtCurrentLevel->text, "Level: 3/5");

  for (const char* tab : {"Shop", "Equipment", "Evolution", "Battle"}) {
    w.Tap(std::string("Home/Canvas/BottomBar/Row/") + tab);
    EXPECT_TRUE(home_test::PageShown(tab)) << tab;
  }

  w.Tap(std::string(kBattle) + "Stage/Choose");
  w.Frames(30);
  SelectLevelPopup* popup = SelectLevelPopup::instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txtLevel->text, "3");
  EXPECT_FALSE(popup->btnNextStage->gameObject().activeSelf()) << "the second stage is not open yet";
  w.Tap(std::string(kPopup) + "LevelRow/Prev");
  w.Tap(std::string(kPopup) + "LevelRow/Prev");
  EXPECT_EQ(popup->txtLevel->text, "1");
  w.Tap(std::string(kPopup) + "Confirm");
  w.Frames(30);
  EXPECT_EQ(panel->txtCurrentLevel->text, "Level: 1/5");

  w.Tap(std::string(kBattle) + "Play");
  ASSERT_TRUE(w.RunUntil([] { return home_test::ActiveScene() == "00_00" && !LoadingPanel::Instance()->IsLoading(); }, 10));
  EXPECT_EQ(w.User().CurrentEnergy(), 45);

  // The run is over: back to Home, where the won coins fly into the bar.
  const int before = DataManager::Instance()->Coin.GetValue();
  LoadingPanel::Instance()->GotoScene("Home", {});
  ASSERT_TRUE(w.RunUntil([] { return home_test::ActiveScene() == "Home" && !LoadingPanel::Instance()->IsLoading(); }, 10));
  w.Frames(2);
  TopUI* top = TopUI::Instance();
  EXPECT_EQ(top->textCoin->text, NumberExtension::FormatNumber(before));
  top->AddCoin(250, "result", {}, true, {360, 640});
  ASSERT_TRUE(w.RunUntil([&] { return !top->IsCoinAnimating(); }, 5));
  EXPECT_EQ(top->textCoin->text, NumberExtension::FormatNumber(before + 250));
}

// The whole way back from a won run: the win popup's Home pays the claim once, the hub comes up
// and its bar shows the balance with the won coins in it.
TEST(HomeFlowTest, AWonRunsHomeButtonReturnsToTheHubWithTheWonCoinsInTheBar) {
  home_test::HomeWorld w;
  w.LaunchHome();
  w.Tap(std::string(kBattle) + "Play");
  ASSERT_TRUE(w.RunUntil([] { return home_test::ActiveScene() == "00_00" && !LoadingPanel::Instance()->IsLoading(); }, 10));
  w.Frames(60);  // the loading screen fades out

  GamePanel* hud = GamePanel::Instance();
  w.Tap(hud->btnTapToPlay->gameObject());
  SkillSelctionManager* draft = SkillSelctionManager::Instance();
  ASSERT_TRUE(w.RunUntil([&] { return draft->IsOpen(); }, 5)) << "no opening draft";
  w.Frames(30);
  w.Tap(draft->listCardUI.front()->skillButton->gameObject());
  ASSERT_TRUE(w.RunUntil([&] { return !draft->IsOpen(); }, 5));

  // The boss has fallen.
  OnGameManager::Instance()->GameCompleted();
  ASSERT_TRUE(w.RunUntil([] { return GameWinPopup::instance() != nullptr; }, 5));
  w.Frames(30);  // past the show animation
  GameWinPopup* popup = GameWinPopup::instance();
  const int before = DataManager::Instance()->Coin.GetValue();
  const int won = ResultReward::kCoinFactor * popup->reward.totalCoin;
  ASSERT_GT(won, 0);
  w.Tap(popup->btnHome->gameObject());
  EXPECT_EQ(DataManager::Instance()->Coin.GetValue(), before + won);

  ASSERT_TRUE(w.RunUntil([] { return home_test::ActiveScene() == "Home" && !LoadingPanel::Instance()->IsLoading(); }, 10));
  TopUI* top = TopUI::Instance();
  ASSERT_TRUE(w.RunUntil([&] { return !top->IsCoinAnimating(); }, 5));
  EXPECT_EQ(top->textCoin->text, NumberExtension::FormatNumber(before + won));
  EXPECT_EQ(DataManager::Instance()->Coin.GetValue(), before + won) << "the claim was paid once";
}

// A stage whose level scenes are not built yet: Play says so and keeps the player on Home.
TEST(HomeFlowTest, ALevelNotInTheContentKeepsThePlayerOnHome) {
  home_test::HomeWorld w;
  w.LaunchHome([] {
    engine::PlayerPrefs::SetInt("CleardStage", 0);
    engine::PlayerPrefs::SetInt("CurrentStage", 1);
  });
  if (engine::SceneManager::SceneExists("01_00")) GTEST_SKIP() << "every level of stage 2 is built";
  w.Tap(std::string(kBattle) + "Play");
  w.Frames(120);
  EXPECT_EQ(home_test::ActiveScene(), "Home");
  EXPECT_EQ(w.User().CurrentEnergy(), 50);
  EXPECT_NE(engine::GameObject::Find("Popups/SmallMessagePopup"), nullptr);
}

}  // namespace
