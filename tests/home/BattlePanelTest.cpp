// The battle tab: the play buttons against energy, a run started once however often Play is
// tapped, the free run only after a watched video, the stage display, the piggy gauge and its
// expiry, the grant-track unlocking and the timer texts.
#include <gtest/gtest.h>

#include "battle/results/WarningPopup.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/QuestNames.h"
#include "data/RemoteConfig.h"
#include "data/TimerConfig.h"
#include "data/UserConfigs.h"
#include "home/BattlePanel.h"
#include "platform/services/AdsNetwork.h"
#include "services/LoadingPanel.h"
#include "tests/home/HomeTestSupport.h"

namespace {

constexpr const char* kBattle = "Home/Canvas/Pages/Battle/Column/";

// An unset reference counts as hidden. activeSelf reads the button's own flag, so a button on a
// hidden page can still count as shown.
bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject().activeSelf(); }

TEST(BattlePanelTest, PlayIsOfferedFromFiveEnergyAndTheVideoBelow) {
  home_test::HomeWorld w;
  w.LaunchHome();
  BattlePanel* panel = BattlePanel::Instance();
  // 5 and 4 sit on either side of the price of a run, and going from 0 to 50 checks that the
  // buttons also switch back.
  for (int energy : {5, 4, 0, 50}) {
    w.User().SetCurrentEnergy(energy);
    panel->UpdateUIBtnStart();
    EXPECT_EQ(Shown(panel->btnPlay), energy >= 5) << energy;
    EXPECT_EQ(Shown(panel->btnAdsPlay), energy < 5) << energy;
  }
}

struct PlayCase {
  const char* name;
  friend void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }
  int failures;  // lost runs of the level so far
};

class BattlePanelPlayTest : public testing::TestWithParam<PlayCase> {};

// Play tapped again while the level loads starts the same single run; a level lost three times
// first shows the difficulty warning, whose Play Anyway takes the same way in.
TEST_P(BattlePanelPlayTest, PlayTakesFiveEnergyOnceAndLoadsTheLevel) {
  home_test::HomeWorld w;
  // The callback stores the lost runs for the launch to start from: three bring up the warning,
  // none goes straight to the level.
  w.LaunchHome([&] { engine::PlayerPrefs::SetInt("IStage0PlayTime0", GetParam().failures); });
  // Progress of the play quest before the run, or -1 when the daily list does not hold it; the
  // check at the end is then skipped, since there is nothing to compare.
  const int quest = [] {
    for (const auto& q : GlobalConfig::Instance()->dailyQuestDatas)
      if (q.AchievementID == DAILY_NAME::PlayMainStage) return q.ProgressCurrent;
    return -1;
  }();
  w.Tap(std::string(kBattle) + "Play");
  w.Frames(3);
  if (GetParam().failures >= 3) {
    WarningPopup* warning = WarningPopup::instance();
    ASSERT_NE(warning, nullptr) << "the warning comes first";
    EXPECT_EQ(home_test::ActiveScene(), "Home");
    w.Frames(30);
    warning->btnContinue->Press();
  }
  ASSERT_TRUE(w.RunUntil([] { return home_test::ActiveScene() != "Home"; }, 5)) << "still on Home";
  w.Frames(1);
  EXPECT_EQ(home_test::ActiveScene(), "00_00");
  // Reaching the scene is not enough: the loading panel can still be busy after the scene has
  // become active, so both are awaited before the totals are read.
  ASSERT_TRUE(w.RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "00_00" &&
                                     !LoadingPanel::Instance()->IsLoading(); }, 10));
  // One charge of 5 from a starting 50; a double start would leave 40 and count two runs.
  EXPECT_EQ(w.User().CurrentEnergy(), 45);
  EXPECT_EQ(w.User().TotalPlayedMainStage(), 1);
  for (const auto& q : GlobalConfig::Instance()->dailyQuestDatas) {
    if (q.AchievementID != DAILY_NAME::PlayMainStage || quest < 0) continue;
    EXPECT_EQ(q.ProgressCurrent, quest + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Play, BattlePanelPlayTest, testing::Values(PlayCase{"FirstTry", 0}, PlayCase{"LostThreeTimes", 3}),
                         [](const testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

TEST(BattlePanelTest, ASecondTapWhileTheLevelLoadsStartsNoSecondRun) {
  home_test::HomeWorld w;
  w.LaunchHome();
  BattlePanel* panel = BattlePanel::Instance();
  // The handler is called directly, since a tap could be stopped by whatever covers the button
  // during loading. Two calls fall in the same frame and one a frame later.
  panel->OnPlayButtonClicked();
  panel->OnPlayButtonClicked();
  w.Frames(1);
  panel->OnPlayButtonClicked();
  ASSERT_TRUE(w.RunUntil([] { return home_test::ActiveScene() == "00_00" && !LoadingPanel::Instance()->IsLoading(); }, 10));
  w.Frames(60);
  EXPECT_EQ(w.User().CurrentEnergy(), 45);
  EXPECT_EQ(w.User().TotalPlayedMainStage(), 1);
}

// fill says whether a rewarded video can be had, script how its showing ends, and runStarts
// whether the free run is expected.
struct VideoCase {
  const char* name;
  friend void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }
  bool fill;
  engine::AdShowScript script;
  bool runStarts;
};

class BattlePanelVideoTest : public testing::TestWithParam<VideoCase> {};

TEST_P(BattlePanelVideoTest, TheFreeRunStartsOnlyAfterAWatchedVideo) {
  const VideoCase& c = GetParam();
  home_test::HomeWorld w;
  // 3 energy is below the 5 a run costs, so the panel offers the video button instead of Play.
  w.LaunchHome([] { engine::PlayerPrefs::SetInt(USER_DATA::Energy, 3); });
  // Fill and script are set before the 90 frames that give the ads time to load, so that the
  // loading meets the case's conditions.
  engine::AdsNetwork::Get().SetFill(engine::AdFormat::Rewarded, c.fill);
  engine::AdsNetwork::Get().ScriptNextShow(engine::AdFormat::Rewarded, c.script);
  w.Frames(90);  // the ads load in the background after the launch
  w.Tap(std::string(kBattle) + "PlayAds");
  // When no run is expected, this waits out its whole limit, so false means that the level did not
  // start late either.
  const bool left = w.RunUntil([] { return home_test::ActiveScene() == "00_00" && !LoadingPanel::Instance()->IsLoading(); }, 15);
  EXPECT_EQ(left, c.runStarts);
  EXPECT_EQ(w.User().CurrentEnergy(), 3) << "a video run costs no energy";
  EXPECT_EQ(w.User().TotalPlayedMainStage(), c.runStarts ? 1 : 0);
}

// NoneReady keeps the Complete script, so that the missing ad alone explains why no run starts.
INSTANTIATE_TEST_SUITE_P(
    Video, BattlePanelVideoTest,
    testing::Values(VideoCase{"Watched", true, engine::AdShowScript::Complete, true},
                    VideoCase{"ClosedEarly", true, engine::AdShowScript::ClosedEarly, false},
                    VideoCase{"NoneReady", false, engine::AdShowScript::Complete, false}),
    [](const testing::TestParamInfo<VideoCase>& info) { return std::string(info.param.name); });

// clearedStage is the last stage cleared, -1 for none, which makes clearedStage + 1 the open one.
// With 1 cleared, stage 2 is open, stage 0 is done and shows no level, and stage 5 is locked but
// still shows its level info. The previous button is missing on stage 0 and the next button on
// stage 5, the last.
struct StageCase {
  const char* name;
  friend void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }
  int clearedStage;
  int shown;
  bool locked, levelInfo, prev, next;
};

class BattlePanelStageTest : public testing::TestWithParam<StageCase> {};

TEST_P(BattlePanelStageTest, TheStageDisplayFollowsProgress) {
  const StageCase& c = GetParam();
  home_test::HomeWorld w;
  w.LaunchHome([&] { engine::PlayerPrefs::SetInt("CleardStage", c.clearedStage); });
  BattlePanel* panel = BattlePanel::Instance();
  panel->stageSelect = c.shown;
  panel->SetUpLevelInfo();
  EXPECT_EQ(panel->txtLockStage->activeSelf(), c.locked);
  EXPECT_EQ(panel->txtCurrentLevel->gameObject().Parent()->activeSelf(), c.levelInfo);
  EXPECT_EQ(Shown(panel->btnPreviosMap), c.prev);
  EXPECT_EQ(Shown(panel->btnNextMap), c.next);
  EXPECT_EQ(panel->txtNameMap->text, LevelsConfig::Instance()->stages[static_cast<size_t>(c.shown)].stagename);
  EXPECT_EQ(panel->imgMapBG->sprite, "stage_" + std::to_string(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Stages, BattlePanelStageTest,
    testing::Values(StageCase{"NewPlayerFirstStage", -1, 0, false, true, false, true},
                    StageCase{"NewPlayerBrowsedAhead", -1, 2, true, true, true, true},
                    StageCase{"ClearedStageHidesItsLevel", 1, 0, false, false, false, true},
                    StageCase{"NextOpenStage", 1, 2, false, true, true, true},
                    StageCase{"LastStage", 1, 5, true, true, true, false}),
    [](const testing::TestParamInfo<StageCase>& info) { return std::string(info.param.name); });

TEST(BattlePanelTest, BrowsingShowsOtherStagesButPlayKeepsTheCurrentOne) {
  home_test::HomeWorld w;
  w.LaunchHome();
  w.Tap(std::string(kBattle) + "Stage/Next");
  w.Tap(std::string(kBattle) + "Stage/Next");
  BattlePanel* panel = BattlePanel::Instance();
  // Browsing moves stageSelect alone, here from 0 to 2; CurrentStage, checked last, stays at 0.
  EXPECT_EQ(panel->stageSelect, 2);
  EXPECT_EQ(panel->txtNameMap->text, "Frozen Outpost");
  EXPECT_EQ(panel->txtCurrentLevel->text, "Level: 1/5");
  EXPECT_EQ(LevelsConfig::Instance()->CurrentStage(), 0);
}

TEST(BattlePanelTest, AFullPiggyBankWhoseTimeRanOutWhileAwayResetsOnce) {
  home_test::HomeWorld w;
  // A full bank whose timer was started and has no time left, as a player finds it on returning.
  auto fullAndExpired = [] {
    engine::PlayerPrefs::SetFloat("PiggyBankProcess", 1.0f);
    engine::PlayerPrefs::SetInt("PiggyBankLevel", 2);
    engine::PlayerPrefs::SetInt("TimerPiggyBankIsStarted", 1);
    engine::PlayerPrefs::SetInt("TimerPiggyBank", 0);
  };
  w.LaunchHome(fullAndExpired);
  EXPECT_EQ(w.User().PiggyBankLevel(), 3);
  EXPECT_EQ(w.User().PiggyBankProcess(), 0.0f);
  EXPECT_FALSE(TimerConfig::Instance()->listTimer[1].IsStarted());
  EXPECT_EQ(BattlePanel::Instance()->txtProcessValuePiggy->text, "0");
  EXPECT_FALSE(BattlePanel::Instance()->txtTimerPiggy->gameObject().activeSelf());

  w.Frames(120);
  // Launched again without seeding, so it starts from what the first launch left behind. If the
  // expiry were still stored, the level would go on to 4.
  w.LaunchHome();
  EXPECT_EQ(w.User().PiggyBankLevel(), 3) << "the expiry is taken once";
}

TEST(BattlePanelTest, ThePiggyGaugeShowsTheShareOfTheLevelsValue) {
  home_test::HomeWorld w;
  w.LaunchHome([] {
    engine::PlayerPrefs::SetFloat("PiggyBankProcess", 0.5f);
    engine::PlayerPrefs::SetInt("PiggyBankLevel", 1);
  });
  BattlePanel* panel = BattlePanel::Instance();
  // The level indexes the value list directly, so level 1 is its second entry; at 0.5 the text
  // shows half of it, rounded down by the integer division.
  const int full = GlobalConfig::Instance()->listValuePiggy.at(1);
  EXPECT_EQ(panel->txtProcessValuePiggy->text, std::to_string(full / 2));
  EXPECT_FALSE(panel->txtTimerPiggy->gameObject().activeSelf());
  w.Frames(40);
  EXPECT_FLOAT_EQ(panel->fillPiggy->fillAmount, 0.5f);

  // A level past the content's values shows an empty gauge instead of reading past the list.
  w.User().SetPiggyBankLevel(3);
  // Two entries leave indexes 0 and 1, so level 3 has no value.
  GlobalConfig::Instance()->listValuePiggy.resize(2);
  panel->SetupBtnPiggy();
  EXPECT_EQ(panel->txtProcessValuePiggy->text, "0");
}

struct GrantCase {
  const char* name;
  friend void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.name; }
  int rows;          // rows of levels 1, 2, 3, ...
  int storedLevel;   // shown level is this + 1
  int bought;        // a TYPE_GRANT, or -1
  std::vector<int> col1, col2, col3;  // row levels unlocked in each column
};

// Both ends are included: Range(1, 5) gives 1 to 5. It is empty when from is above to.
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

class GrantTrackTest : public testing::TestWithParam<GrantCase> {};

TEST_P(GrantTrackTest, RowsOpenUpToTheShownLevelAndInTheBoughtTiersRange) {
  const GrantCase& c = GetParam();
  home_test::HomeWorld w;
  w.LaunchHome([&] {
    engine::PlayerPrefs::SetInt(UserConfigs::UserLevelString, c.storedLevel);
    if (c.bought >= 0) engine::PlayerPrefs::SetInt(UserData::ExpansionGrantKey(static_cast<TYPE_GRANT>(c.bought)), 1);
  });
  // The launch opened rows of the built-in track; the case's own track starts from locked rows.
  for (int col = 1; col <= 3; ++col)
    for (int level = 1; level <= c.rows; ++level) w.User().SetStatusButtonGrant(col, level, Status_Button::Lock);
  // Row numbers start at 0 and levels at 1, so row 20 is level 21. That is why the Tier65 case
  // expects levels 1 to 21 in column 2, and the Tier84 case 22 to 31 in column 3.
  std::vector<ExpansionGrant> rows;
  for (int i = 0; i < c.rows; ++i) rows.push_back(ExpansionGrant{i, i + 1, 0, 0});
  RemoteConfig::Instance()->ListExpansionGrantCol1 = rows;
  BattlePanel::Instance()->DoOpenExpansionGrant();
  for (int col = 1; col <= 3; ++col) {
    std::vector<int> open;
    for (int level = 1; level <= c.rows; ++level)
      if (w.User().GetStatusButtonGrant(col, level) == Status_Button::Unlock) open.push_back(level);
    EXPECT_EQ(open, col == 1 ? c.col1 : (col == 2 ? c.col2 : c.col3)) << "column " << col;
  }
}

// The shown level is the stored one plus 1, and it caps the columns: stored 9 opens levels 1 to
// 10, and stored 4 holds the Tier45 column at 5 although its tier was bought.
INSTANTIATE_TEST_SUITE_P(
    Grants, GrantTrackTest,
    testing::Values(GrantCase{"FreeColumnStopsPastTheShownLevel", 31, 9, -1, Range(1, 10), {}, {}},
                    GrantCase{"Tier65OpensRowsUpToRow20", 31, 30, static_cast<int>(TYPE_GRANT::Expansion65), Range(1, 31), Range(1, 21), {}},
                    GrantCase{"Tier84OpensOnlyFromRow21", 31, 30, static_cast<int>(TYPE_GRANT::Elite84), Range(1, 31), {}, Range(22, 31)},
                    GrantCase{"Tier45WithinTheShownLevel", 31, 4, static_cast<int>(TYPE_GRANT::Expansion45), Range(1, 5), Range(1, 5), {}},
                    // A remote list too short for the tiers' rows opens the free column only.
                    GrantCase{"ShortListReadsNoRowItLacks", 5, 30, static_cast<int>(TYPE_GRANT::Expansion84), Range(1, 5), {}, {}}),
    [](const testing::TestParamInfo<GrantCase>& info) { return std::string(info.param.name); });

TEST(BattlePanelTest, TimerTexts) {
  // From 24 hours on, the beginner text turns to days and hours and drops the minutes: 24:59 reads
  // 1d 0h. Below that both texts agree; the plain one lets the hours run past 24.
  struct Case {
    int h, m;
    const char* beginner;
    const char* plain;
  } cases[] = {{30, 0, "1d 6h", "30h 0m"}, {23, 5, "23h 5m", "23h 5m"}, {24, 59, "1d 0h", "24h 59m"}, {0, 0, "0h 0m", "0h 0m"}};
  for (const Case& c : cases) {
    EXPECT_EQ(BattlePanel::FormatBeginnerTime(c.h, c.m), c.beginner) << c.h << ":" << c.m;
    EXPECT_EQ(BattlePanel::FormatHoursMinutes(c.h, c.m), c.plain) << c.h << ":" << c.m;
  }
}

TEST(BattlePanelTest, ANewDayOfTheMonthIsMarked) {
  for (int lastDay : {13, 14}) {
    home_test::HomeWorld w;
    // The clock must be set before the launch, which compares this day, the 14th, with the stored
    // one. A fresh world for each pass keeps the first result from reaching the second.
    w.now = engine::DateTime{2024, 3, 14, 12, 0, 0};
    w.LaunchHome([&] { engine::PlayerPrefs::SetInt(GlobalConfig::LastDayLogKey, lastDay); });
    EXPECT_EQ(GlobalConfig::Instance()->isNewDay, lastDay != 14) << lastDay;
  }
}

}  // namespace
