// The tab bar: taps switch the page that shows, the challenge tab stays shut for a new player,
// and the top bar trades energy for evolution tokens on the evolution tab.
#include <gtest/gtest.h>

#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "home/TopUI.h"
#include "tests/home/HomeTestSupport.h"

namespace {

using Id = BottomButtonCustomIdentity;

engine::GameObject& Slot(const char* tab) {
  engine::GameObject* go = engine::GameObject::Find(std::string("Home/Canvas/BottomBar/Row/") + tab);
  EXPECT_NE(go, nullptr) << tab;
  return *go;
}

TEST(BottomUITest, TapsShowOnePageAtATimeAndTheHomeTabComesFirst) {
  home_test::HomeWorld w;
  w.LaunchHome();
  const char* pages[] = {"Shop", "Equipment", "Battle", "Challenge", "Evolution"};
  auto shown = [&] {
    std::string s;
    for (const char* p : pages)
      if (home_test::PageShown(p)) s += std::string(s.empty() ? "" : ",") + p;
    return s;
  };
  EXPECT_EQ(shown(), "Battle");
  w.Tap(Slot("Shop"));
  EXPECT_EQ(shown(), "Shop");
  w.Tap(Slot("Evolution"));
  EXPECT_EQ(shown(), "Evolution");
  w.Tap(Slot("Battle"));
  EXPECT_EQ(shown(), "Battle");
  BottomUI::Instance()->SwitchTab(Id::Equipment);
  EXPECT_EQ(shown(), "Equipment");
}

TEST(BottomUITest, TheChallengeTabOpensOnlyOnceTheFirstStageIsCleared) {
  home_test::HomeWorld w;
  // Today's login calendar was seen already, so it does not open over the tab bar.
  w.LaunchHome([&w] {
    engine::PlayerPrefs::SetInt(GlobalConfig::LastDayLogKey, w.now.Day());
    engine::PlayerPrefs::SetString(GlobalConfig::LastDayLogDateKey, w.now.ToDayText());
  });
  engine::GameObject* hint = BottomUI::Instance()->textBox.Get();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(BottomUI::Instance()->lockObj->activeSelf());

  w.Tap(Slot("Challenge"));
  EXPECT_FALSE(home_test::PageShown("Challenge"));
  EXPECT_TRUE(home_test::PageShown("Battle"));
  EXPECT_TRUE(hint->activeSelf());
  w.Frames(70);
  EXPECT_FALSE(hint->activeSelf()) << "the hint goes after a second";

  // Code may open the tab all the same.
  BottomUI::Instance()->SwitchTab(Id::Challenge);
  EXPECT_TRUE(home_test::PageShown("Challenge"));

  LevelsConfig::Instance()->stages[0].SetClearedLevelInStage(4);
  BottomUI::Instance()->SwitchTab(Id::Home);
  w.Tap(Slot("Challenge"));
  EXPECT_TRUE(home_test::PageShown("Challenge"));
}

TEST(BottomUITest, TheEvolutionTabShowsTokensInsteadOfEnergy) {
  home_test::HomeWorld w;
  w.LaunchHome();
  TopUI* top = TopUI::Instance();
  auto look = [&] {
    return std::string(top->energySection->activeSelf() ? "energy" : "") + (top->evoTokenSection->activeSelf() ? "tokens" : "");
  };
  EXPECT_EQ(look(), "energy");
  w.Tap(Slot("Evolution"));
  EXPECT_EQ(look(), "tokens");
  // A locked challenge tab keeps the bar as it is.
  w.Tap(Slot("Challenge"));
  EXPECT_EQ(look(), "tokens");
  w.Tap(Slot("Shop"));
  EXPECT_EQ(look(), "energy");
}

}  // namespace
