// The daily-mode panel: its cards' levels and rewards, the free play of the day and the play by
// video, what a play carries into the run, and closing the panel.
#include <gtest/gtest.h>

#include <set>

#include "battle/run/GameModeConfigs.h"
#include "data/RemoteConfig.h"
#include "events/modes/DailyEventPopup.h"
#include "home/HomePanel.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/events/modes/ModesTestSupport.h"

namespace {

using modes_test::ModesWorld;
namespace Prefs = engine::PlayerPrefs;

// Uses EXPECT because gtest's ASSERT macros need a function returning void, and this one returns
// the panel.
DailyEventPopup& OpenPanel(ModesWorld& w) {
  w.Tap("Home/Canvas/Pages/Battle/Column/DailyMode");
  EXPECT_TRUE(w.Shown("Home/Canvas/DailyEvent"));
  return *HomePanel::Instance()->dailyEventPanel->GetComponent<DailyEventPopup>();
}

// The enum value is the index into listMission and also the digit that ends the stored keys:
// MissionDaily0 is easy, 1 normal, 2 hard.
DailyMissionElement& Card(DailyEventPopup& panel, DAILY_MODE_TYPE d) { return *panel.listMission[static_cast<int>(d)]; }

bool Interactable(const engine::Ref<engine::Button>& b) { return b->interactable; }

TEST(DailyEventPopupTest, CardsShowTheStoredLevelAndLevelsPassedPayHalf) {
  ModesWorld w;
  // Stored levels count from 0 while the cards count from 1: 2 is shown as "3/6", 5 as "6/6", and
  // a missing key as "1/6".
  w.LaunchHome([] {
    Prefs::SetInt("MissionDaily0", 2);
    Prefs::SetInt("MissionDaily2", 5);
  });
  DailyEventPopup& panel = OpenPanel(w);
  DailyMissionElement& easy = Card(panel, DAILY_MODE_TYPE::EASY);
  DailyMissionElement& normal = Card(panel, DAILY_MODE_TYPE::NORMAL);
  DailyMissionElement& hard = Card(panel, DAILY_MODE_TYPE::HARD);
  const DailyModeReward& base = RemoteConfig::Instance()->RewardDailyMode;

  EXPECT_EQ(normal.txtLevel->text, "1/6") << "a fresh difficulty";
  // At stored level 0 the lowest and the highest choosable level are the same, so neither arrow
  // works.
  EXPECT_FALSE(Interactable(normal.btnPrevious));
  EXPECT_FALSE(Interactable(normal.btnNext));
  EXPECT_TRUE(normal.btnFree->gameObject().activeSelf());
  EXPECT_FALSE(normal.btnAds->gameObject().activeSelf());
  EXPECT_EQ(normal.listReward.size(), 3u) << "one tile per health kind";
  EXPECT_EQ(normal.dailyModeReward.valueBookHp, base.valueBookHp);

  EXPECT_EQ(easy.txtLevel->text, "3/6");
  // The stored level, index 2, pays in full: 4 books above the base.
  EXPECT_EQ(easy.dailyModeReward.valueBookAtk, base.valueBookAtk + 4);
  w.TapOn(*easy.btnPrevious);
  EXPECT_EQ(easy.txtLevel->text, "2/6");
  // One level back the full amount would be base + 2, and a passed level pays half of it. A base
  // of 5 would give 0.5 * 7 = 3.5, cut to 3.
  EXPECT_EQ(easy.dailyModeReward.valueBookAtk, static_cast<int>(0.5f * (base.valueBookAtk + 2))) << "half, truncated";
  EXPECT_EQ(easy.listReward.size(), 3u) << "the old tiles went";
  EXPECT_EQ(easy.listReward[0]->value->text, "x" + std::to_string(easy.dailyModeReward.valueBookAtk));
  // The first tap returns to the stored level and the second must do nothing.
  w.TapOn(*easy.btnNext);
  w.TapOn(*easy.btnNext);
  EXPECT_EQ(easy.txtLevel->text, "3/6") << "never above the stored level";

  EXPECT_EQ(hard.txtLevel->text, "6/6");
  EXPECT_FALSE(Interactable(hard.btnNext));
  EXPECT_EQ(hard.txtValueCoin->text, "x" + std::to_string(base.valueGoldRw + 1000));
  EXPECT_EQ(hard.txtValueCash->text, "x" + std::to_string(base.valueCashRw + 500));
  EXPECT_EQ(hard.listReward.size(), 1u) << "the random books";

  std::set<std::string> scenes;
  // The name is drawn at random. If the four are equally likely, 200 draws practically never miss
  // one, and comparing whole sets also catches a name outside them.
  for (int i = 0; i < 200; ++i) scenes.insert(easy.GetSceneDailyModeName());
  EXPECT_EQ(scenes, (std::set<std::string>{"00_0", "00_1", "00_2", "00_3"}));
}

TEST(DailyEventPopupTest, AFreePlayCarriesTheCardsRewardIntoTheRunAndUsesUpTheDay) {
  ModesWorld w;
  w.LaunchHome([] { Prefs::SetInt("MissionDaily1", 3); });
  DailyEventPopup& panel = OpenPanel(w);
  DailyMissionElement& normal = Card(panel, DAILY_MODE_TYPE::NORMAL);
  w.TapOn(*normal.btnPrevious);  // a level already passed
  // A copy, not a reference, because it is compared after Home has been left for the run.
  const DailyModeReward shown = normal.dailyModeReward;
  const int energy = w.User().CurrentEnergy();
  const int daily = w.Quest(QUESTTYPE::Daily, "Daily_10"), weekly = w.Quest(QUESTTYPE::Weekly, "Week_06");
  w.TapOn(*normal.btnFree);
  // The checks after the load prove this tap was ignored: the mode stays NORMAL, hard keeps its
  // free play and the quests rise by one.
  w.TapOn(*Card(panel, DAILY_MODE_TYPE::HARD).btnFree);  // a second play before the load starts nothing
  EXPECT_EQ(GameModeConfigs::Instance()->game_mode, GAME_MODE::Daily);
  // The level chosen on the card is carried, not the stored one: 3, one arrow back, is 2.
  EXPECT_EQ(LevelsConfig::Instance()->currentLevelDaily, 2);
  ASSERT_TRUE(w.InARun());
  EXPECT_EQ(w.Config().modeType, DAILY_MODE_TYPE::NORMAL);
  EXPECT_EQ(w.Config().rewardMissionDaily.valueBookHp, shown.valueBookHp);
  EXPECT_EQ(w.Config().rewardMissionDaily.valueGoldRw, 0);
  // Free plays are kept per difficulty, so using normal's leaves that of hard, index 2.
  EXPECT_FALSE(w.User().CanPlayFreeMission(1)) << "a passed level still uses up the free play";
  EXPECT_TRUE(w.User().CanPlayFreeMission(2));
  EXPECT_EQ(w.Quest(QUESTTYPE::Daily, "Daily_10"), daily + 1);
  EXPECT_EQ(w.Quest(QUESTTYPE::Weekly, "Week_06"), weekly + 1);
  EXPECT_EQ(w.User().CurrentEnergy(), energy) << "no energy spent";
}

TEST(DailyEventPopupTest, AfterTheFreePlayTheVideoPlaysAndAnUnearnedVideoChangesNothing) {
  ModesWorld w;
  // A stored 0 means easy's free play is used up, so the card opens with its video button in place
  // of the free one.
  w.LaunchHome([] { Prefs::SetInt("MissionDailyFree Mission0", 0); });
  DailyEventPopup& panel = OpenPanel(w);
  DailyMissionElement& easy = Card(panel, DAILY_MODE_TYPE::EASY);
  EXPECT_FALSE(easy.btnFree->gameObject().activeSelf());
  ASSERT_TRUE(easy.btnAds->gameObject().activeSelf());
  // The unearned video comes first, on the same button, so the second tap also proves that a
  // failed video leaves the card playable.
  ModesWorld::Videos(false);
  w.TapOn(*easy.btnAds);
  w.Seconds(1);
  EXPECT_EQ(home_test::ActiveScene(), "Home");
  EXPECT_EQ(GameModeConfigs::Instance()->game_mode, GAME_MODE::Campaign);
  ModesWorld::Videos(true);
  w.TapOn(*easy.btnAds);
  ASSERT_TRUE(w.InARun());
  EXPECT_EQ(w.Config().modeType, DAILY_MODE_TYPE::EASY);
  // A play by video does not give the free play back.
  EXPECT_FALSE(w.User().CanPlayFreeMission(0));
}

TEST(DailyEventPopupTest, ClosingBringsTheBarBackAndTheCampaignMode) {
  ModesWorld w;
  w.LaunchHome();
  DailyEventPopup& panel = OpenPanel(w);
  EXPECT_FALSE(BottomUI::Instance()->gameObject().activeSelf());
  // Set by hand so that the last check sees closing restore Campaign, rather than a mode that had
  // never changed.
  GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Daily);
  w.TapOn(*panel.btnClose);
  EXPECT_FALSE(w.Shown("Home/Canvas/DailyEvent"));
  EXPECT_TRUE(BottomUI::Instance()->gameObject().activeSelf());
  EXPECT_EQ(GameModeConfigs::Instance()->game_mode, GAME_MODE::Campaign);
}

}  // namespace
