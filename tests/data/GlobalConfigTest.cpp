// The quest, chest and login-calendar store across launches: rebuilds on a new day or ISO week,
// SetProgressQuest's rules, the calendar wraps, and stored text that no longer reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GlobalConfig.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/TestContent.h"

namespace {

namespace Prefs = engine::PlayerPrefs;

// Drives the quest, chest, calendar and challenge store through launches on one data folder,
// checking both the live lists and the stored text. Launch ends the running engine and returns the
// new engine's store, while Row finds a quest in a live list so that a test can read or alter it.
// Such edits stay in memory until a save, and several tests rely on that to tell whether a save
// took place. The clock must be set before a launch, since the new day and week are judged when
// the store starts. The challenge asset cases build a small store of their own from a written
// template.
class GlobalConfigTest : public ::testing::Test {
 protected:
  // The old engine ends here, so references and row pointers from an earlier launch must not be
  // used afterwards.
  GlobalConfig& Launch() {
    launches.Launch();
    return *GlobalConfig::Instance();
  }
  // Points into the live list, so writes change the store's memory only. It gives null for an
  // unknown id, and callers here use ids they expect to exist.
  static AchievementData* Row(GlobalConfig& g, QUESTTYPE type, const std::string& id) {
    for (auto& row : *g.QuestList(type))
      if (row.AchievementID == id) return &row;
    return nullptr;
  }
  data_test::Launches launches;
};

TEST_F(GlobalConfigTest, FirstLaunchBuildsTheListsAndCountsTheLogin) {
  launches.now = engine::DateTime(2024, 3, 14, 9, 0, 0);
  GlobalConfig& g = Launch();
  // 14 March 2024 is day 31 + 29 + 14 = 74 of a leap year.
  EXPECT_EQ(Prefs::GetInt("LastDayLogin"), 74);
  EXPECT_EQ(Prefs::GetInt("LastWeekLogin"), 11);
  EXPECT_FALSE(g.dailyQuestDatas.empty());
  EXPECT_FALSE(g.weekQuestDatas.empty());
  EXPECT_FALSE(g.achievementQuestDatas.empty());
  // Creating the store already counts today's login, so the quest starts at 1 and not 0.
  EXPECT_EQ(Row(g, QUESTTYPE::Daily, "Daily_00")->ProgressCurrent, 1);
  EXPECT_EQ(g.listChestDaily, std::vector<int>(5, 0));
  EXPECT_EQ(g.arrTalentsData.size(), 50u);
  EXPECT_FALSE(g.listIapProducts.empty());
  ASSERT_EQ(g.challengeDataList.size(), 3u);
  for (const auto& asset : g.challengeDataList) {
    // A fresh store opens just the first difficulty of every challenge; the later two wait.
    EXPECT_EQ(asset.challengeDifficultyList[0].stateMode, ChallengeStateMode::Unlocked);
    EXPECT_EQ(asset.challengeDifficultyList[1].stateMode, ChallengeStateMode::Locked);
    EXPECT_EQ(asset.challengeDifficultyList[2].stateMode, ChallengeStateMode::Locked);
  }
}

TEST_F(GlobalConfigTest, DailyAndWeeklyListsRebuildOnANewDayOrIsoWeekAndResetTheirChests) {
  // The last case lands on the same numbers by the calendar: 31 + 28 + 15 = 74 in 2025. The stamps
  // compare day and week numbers without a year, so both lists are kept.
  const struct { const char* name; engine::DateTime next; bool daily; bool weekly; } cases[] = {
      {"same day", {2024, 3, 14, 23, 0, 0}, false, false},
      {"next day, same week", {2024, 3, 15, 1, 0, 0}, true, false},
      {"next Monday", {2024, 3, 18, 1, 0, 0}, true, true},
      {"same day and week a year later", {2025, 3, 15, 1, 0, 0}, false, false},  // day 74, week 11 again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own data folder and clock, so progress stored by one case cannot reach the
    // next.
    data_test::Launches local;
    local.now = engine::DateTime(2024, 3, 14, 9, 0, 0);
    local.Launch();
    GlobalConfig* g = GlobalConfig::Instance();
    g->SetProgressQuest(QUESTTYPE::Daily, "Daily_11", 4);
    g->SetProgressQuest(QUESTTYPE::Weekly, "Week_01", 40);
    // The login quest's own target is 1; a kept list shows the next login only above it.
    Row(*g, QUESTTYPE::Daily, "Daily_00")->ProgressTarget = 5;
    // The target was changed directly in memory, so it needs this save to survive the next launch.
    g->SaveQuestData(QUESTTYPE::Daily);
    g->listChestDaily = {1, 2, 0, 0, 0};
    g->SaveDataChest(0);
    g->listChestWeekly = {2, 1, 0, 0, 0};
    g->SaveDataChest(1);

    // The date moves before the launch, because that is when the store compares it with the
    // stamps.
    local.now = c.next;
    local.Launch();
    g = GlobalConfig::Instance();
    EXPECT_EQ(Row(*g, QUESTTYPE::Daily, "Daily_11")->ProgressCurrent, c.daily ? 0 : 4);
    // A rebuilt list starts at 0 and counts this login, giving 1. A kept list goes from 1 to 2,
    // which the raised target of 5 leaves room for.
    EXPECT_EQ(Row(*g, QUESTTYPE::Daily, "Daily_00")->ProgressCurrent, c.daily ? 1 : 2);
    EXPECT_EQ(Row(*g, QUESTTYPE::Weekly, "Week_01")->ProgressCurrent, c.weekly ? 0 : 40);
    // Chests follow their own list: the next day clears the daily ones and leaves the weekly ones,
    // and the next Monday clears both.
    EXPECT_EQ(g->listChestDaily, c.daily ? std::vector<int>(5, 0) : std::vector<int>({1, 2, 0, 0, 0}));
    EXPECT_EQ(g->listChestWeekly, c.weekly ? std::vector<int>(5, 0) : std::vector<int>({2, 1, 0, 0, 0}));
  }
}

TEST_F(GlobalConfigTest, SetProgressQuestAddsOrReplacesAndCapsAtTheTarget) {
  GlobalConfig& g = Launch();
  Row(g, QUESTTYPE::Daily, "Daily_11")->ProgressCurrent = 9;  // target 10
  // Daily progress is added: 9 + 3 = 12, cut to the target of 10.
  g.SetProgressQuest(QUESTTYPE::Daily, "Daily_11", 3);
  EXPECT_EQ(Row(g, QUESTTYPE::Daily, "Daily_11")->ProgressCurrent, 10);

  Row(g, QUESTTYPE::Achievement, "mission_15")->ProgressCurrent = 7;
  // Achievement progress is replaced: 7 becomes 4, not 11. A replaced value is capped as well, as
  // 999999 ending at 5000 shows.
  g.SetProgressQuest(QUESTTYPE::Achievement, "mission_15", 4);
  EXPECT_EQ(Row(g, QUESTTYPE::Achievement, "mission_15")->ProgressCurrent, 4);
  g.SetProgressQuest(QUESTTYPE::Achievement, "mission_15", 999999);
  EXPECT_EQ(Row(g, QUESTTYPE::Achievement, "mission_15")->ProgressCurrent, 5000);

  Row(g, QUESTTYPE::Weekly, "Week_02")->UnlockedStatus = true;  // claimed rows still advance
  g.SetProgressQuest(QUESTTYPE::Weekly, "Week_02", 2);
  EXPECT_EQ(Row(g, QUESTTYPE::Weekly, "Week_02")->ProgressCurrent, 2);
  EXPECT_NE(Prefs::GetString("WeeklyQuestData").find(R"("AchievementID":"Week_02","Title")"), std::string::npos);

  const std::string before = Prefs::GetString("WeeklyQuestData");
  // This edit works as a marker. If either call below saved the weekly list, the stored text would
  // pick up the 1 and differ from the copy taken above.
  Row(g, QUESTTYPE::Weekly, "Week_03")->ProgressCurrent = 1;  // unsaved change
  g.SetProgressQuest(QUESTTYPE::Weekly, "Week_99", 1);
  EXPECT_EQ(Prefs::GetString("WeeklyQuestData"), before);
  // 7 is no quest type in use, so the call must do nothing even though the id exists.
  g.SetProgressQuest(static_cast<QUESTTYPE>(7), "Week_03", 1);
  EXPECT_EQ(Prefs::GetString("WeeklyQuestData"), before);
}

TEST_F(GlobalConfigTest, StoredRowsKeepDeclarationOrderWithEnumsAsNumbers) {
  Launch();
  const std::string text = Prefs::GetString("DailyQuestData");
  // rfind with position 0 matches only at the start, so this tests a prefix: the first row, field
  // by field.
  EXPECT_EQ(text.rfind(R"([{"AchievementID":"Daily_00","Title":"Login","Description":"Log in today","Points":10,"ProgressTarget":1,"ProgressCurrent":1,"UnlockedStatus":false,"questTarget":0},)", 0), 0u) << text;
}

TEST_F(GlobalConfigTest, UnreadableStoredTextIsRebuiltAndKeptInTheLog) {
  // Each case corrupts some keys, launches again, and finds every list usable and the old text
  // in the log. (A rebuilt daily or weekly list also starts its chests over.)
  const struct { const char* key; const char* text; } cases[] = {
      {"DailyQuestData", "{broken daily"}, {"WeeklyQuestData", "[{\"Points\":\"x\"}]"},
      {"ArchievementQuestData", "{broken achievements"}, {"DailyChest", "[1,2]"},
      {"WeeklyChest", "{broken weekly chest"}, {"ArchiementChest", "[1,2,3,4,true]"},
      // Text that parses but has the wrong shape is no better.
      {"ArchievementQuestData", "[]"}, {"ArchievementQuestData", "[{}]"},
      {"DailyQuestData", "[{\"AchievementID\":\"Daily_00\",\"ProgressCurrent\":3}]"},
      {"WeeklyQuestData", "[{\"AchievementID\":\"\",\"Title\":\"\",\"Description\":\"\",\"Points\":1,"
                          "\"ProgressTarget\":1,\"ProgressCurrent\":0,\"UnlockedStatus\":false,\"questTarget\":0}]"},
      {"DailyChest", "[0,1,2,7,0]"}, {"WeeklyChest", "[-1,0,0,0,0]"}};
  Launch();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The bad text is written after a normal launch, so the day and week stamps are current and a
    // rebuild comes from the text alone.
    Prefs::SetString(c.key, c.text);
    launches.Launch();
    // The capture starts after the launch but before Instance(), whose first call creates the
    // store and reads the text.
    engine::LogCapture log;
    GlobalConfig& g = *GlobalConfig::Instance();
    EXPECT_TRUE(log.Contains(c.text)) << log.Text();
    // Holds for the partial row too: it lacks a target, so the list is rebuilt with the full
    // definition instead of being used with gaps.
    EXPECT_EQ(Row(g, QUESTTYPE::Daily, "Daily_00")->ProgressTarget, 1);
    EXPECT_FALSE(g.weekQuestDatas.empty());
    EXPECT_FALSE(g.achievementQuestDatas.empty());
    for (int type = 0; type < 3; ++type) EXPECT_EQ(g.ChestList(type)->size(), 5u);
    // The repaired value must replace the bad one in the store, or each launch would repair it
    // again.
    EXPECT_NE(Prefs::GetString(c.key), c.text);
  }

  GlobalConfig& g = *GlobalConfig::Instance();
  engine::LogCapture log;
  // The calendar lists are read from preferences on each call, so damage shows up without another
  // launch.
  Prefs::SetString("DailyToday", "not json");
  Prefs::SetString("TotalDaily", "[{\"isClaim\":3}]");
  EXPECT_EQ(g.DailyTodayDatas().size(), 7u);
  EXPECT_EQ(g.TotalRewardDatas().size(), 10u);
  EXPECT_TRUE(log.Contains("not json"));
  EXPECT_TRUE(log.Contains("isClaim\":3"));
  // A second read finds the list whole again.
  EXPECT_EQ(g.DailyTodayDatas().size(), 7u);
  // Both texts parse as JSON but do not describe the full 7 days or 10 milestones.
  for (const char* text : {"[]", "[{\"idDay\":0}]"}) {
    SCOPED_TRACE(text);
    Prefs::SetString("DailyToday", text);
    Prefs::SetString("TotalDaily", text);
    // Cleared so that a match below comes from this pass and not from an earlier one.
    log.Clear();
    EXPECT_EQ(g.DailyTodayDatas().size(), 7u);
    EXPECT_EQ(g.TotalRewardDatas().size(), 10u);
    EXPECT_TRUE(log.Contains(std::string("Old text: ") + text)) << log.Text();
  }
}

TEST_F(GlobalConfigTest, ALaterCopyLeavesTheKeptStoreAsItIs) {
  GlobalConfig& g = Launch();
  Row(g, QUESTTYPE::Daily, "Daily_00")->ProgressTarget = 5;  // so a second login would show
  g.SaveQuestData(QUESTTYPE::Daily);
  const std::string stored = Prefs::GetString("DailyQuestData");
  // The Ref turns empty once its object is destroyed, which is how the end of the copy is seen
  // below.
  engine::Ref<engine::GameObject> copy(&engine::GameObject::Create("Copy"));
  copy->AddComponent<GlobalConfig>();
  EXPECT_EQ(GlobalConfig::Instance(), &g);
  EXPECT_EQ(Prefs::GetString("DailyQuestData"), stored) << "the login is counted once, by the kept store";
  // The extra object is looked at after a frame has run, giving its removal time to take effect.
  launches.eng->RunFrames(1);
  EXPECT_FALSE(copy);
}

TEST_F(GlobalConfigTest, LoginCalendarAndMilestonesWrapAround) {
  GlobalConfig& g = Launch();
  std::vector<DailyData> days = g.DailyTodayDatas();
  ASSERT_EQ(days.size(), 7u);
  // 54 characters cover the opening bracket and the whole first row, so this fixes the field order
  // and defaults.
  EXPECT_EQ(Prefs::GetString("DailyToday").substr(0, 54), R"([{"idDay":0,"type":1,"isClaim":false,"canClaim":false})");
  g.SetDailyTodayListItemCanClaim(2);
  EXPECT_TRUE(g.DailyTodayDatas()[2].canClaim);
  // Days are returned by value, so editing the vector leaves the store alone, unlike a row found
  // through Row.
  days[0].isClaim = true;  // a returned copy changes nothing until written back
  EXPECT_FALSE(g.DailyTodayDatas()[0].isClaim);

  // 7 is the last value kept. 8 wraps to 0 and drops the stored days, so the next read gives fresh
  // ones and the claimable mark set on day 2 is gone.
  g.SetTodayLogin(7);
  EXPECT_EQ(g.todayLogin(), 7);
  g.SetTodayLogin(8);
  EXPECT_EQ(g.todayLogin(), 0);
  EXPECT_FALSE(Prefs::HasKey("DailyToday"));
  EXPECT_FALSE(g.DailyTodayDatas()[2].canClaim);

  EXPECT_EQ(g.TotalRewardDatas().size(), 10u);
  // The milestones follow the same rule with a limit of 10: 10 stays, 11 becomes 0 and removes the
  // stored list.
  g.SetTotalLoginReward(10);
  EXPECT_EQ(g.totalLoginReward(), 10);
  g.SetTotalLoginReward(11);
  EXPECT_EQ(g.totalLoginReward(), 0);
  EXPECT_FALSE(Prefs::HasKey("TotalDaily"));
  EXPECT_EQ(g.lastDayLogin(), 0);
}

TEST_F(GlobalConfigTest, ChallengeAndStageRewardStatesUseComposedKeys) {
  GlobalConfig& g = Launch();
  // The key is the stage number followed by the difficulty number, both counted from 0: stage 1
  // with difficulty 2 ends in "12".
  EXPECT_EQ(GlobalConfig::ChallengeStateKey(1, 2), "DataChallengeBtn12");
  EXPECT_EQ(GlobalConfig::StageRewardKey(3), "DataStageReward3");
  g.SaveDataStateChallenge(2, 2, static_cast<int>(ChallengeStateMode::Completed));
  EXPECT_EQ(Prefs::GetInt("DataChallengeBtn22"), 2);
  // The live status changes at once; the check after the next launch shows that it was stored too.
  g.SetDataStageReward(1, 2);
  EXPECT_EQ(g.listRewardStage[1].status, StageRewardIndentity::Claimed);

  // g belongs to the ended engine from here on, so the remaining checks use next.
  GlobalConfig& next = Launch();
  EXPECT_EQ(next.challengeDataList[2].challengeDifficultyList[2].stateMode, ChallengeStateMode::Completed);
  EXPECT_EQ(Row(next, QUESTTYPE::Achievement, "mission_10")->ProgressCurrent, 1);
  EXPECT_EQ(next.listRewardStage[1].status, StageRewardIndentity::Claimed);
}

// A challenge stage is its position in the list: its scene and its stored states use that number,
// so an asset that cannot be used must not shift the later ones down.
TEST(GlobalConfigChallengeAssets, AnUnusableAssetEndsTheListWithoutShiftingLaterStages) {
  // Builds an asset with one spawn row per minute. The ratio serves as a mark by which the checks
  // tell which assets were kept.
  auto asset = [](int ratio, int minutes) {
    std::string rows;
    for (int i = 0; i < minutes; ++i) rows += std::string(i ? "," : "") + R"({"normalEnemySpawnBetweenEachTimeInAMinute":1})";
    return R"({"generalSpawnTime":[)" + rows + R"(],"meleeToRangeEnemySpawnRatio":)" + std::to_string(ratio) + "}";
  };
  // Loading stops at the first unusable asset. With B missing the result is {11} and not {11, 33},
  // as C would otherwise sit at position 1 and take over that stage's scene and stored states. An
  // asset with 3 minutes counts as unusable, one with 10 does not.
  const struct { const char* name; std::vector<std::string> paths; std::vector<int> ratios; } cases[] = {
      {"all usable", {"c/A.json", "c/B.json", "c/C.json"}, {11, 22, 33}},
      {"missing in the middle", {"c/A.json", "c/Missing.json", "c/C.json"}, {11}},
      {"incomplete in the middle", {"c/A.json", "c/Short.json", "c/C.json"}, {11}},
      {"first one missing", {"c/Missing.json", "c/A.json"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine eng;
    eng.content.Write("c/A.json", asset(11, 10));
    eng.content.Write("c/B.json", asset(22, 10));
    eng.content.Write("c/C.json", asset(33, 10));
    eng.content.Write("c/Short.json", asset(44, 3));
    std::string paths;
    for (const std::string& p : c.paths) paths += (paths.empty() ? "\"" : ",\"") + p + "\"";
    // The template carries the case's own asset list, so the store loads just the files written
    // above.
    eng.content.Write("templates/Config.json", R"({"object":{"name":"GlobalConfig","components":[{"type":"GlobalConfig",)"
                                               R"("mmDailyQuestAsset":"","mmWeeklyQuestAsset":"","mmAchivementQuestAsset":"",)"
                                               R"("talentJsonAsset":"","iapJsonAsset":"","listRewardStageAsset":"",)"
                                               R"("enemyDailyModeAsset":"","rewardTotalAsset":"","challengeDataAssets":[)" +
                                                   paths + "]}]}}");
    // Stored before the store is created, because the states are applied while the assets load.
    // The key means stage 0, difficulty 1.
    engine::PlayerPrefs::SetInt("DataChallengeBtn01", 2);
    engine::LogCapture log;
    ASSERT_NE(engine::Instantiate("Config"), nullptr);
    engine::Log::SetEnabled(true);
    const GlobalConfig& g = *GlobalConfig::Instance();
    std::vector<int> ratios;
    for (const auto& a : g.challengeDataList) ratios.push_back(a.meleeToRangeEnemySpawnRatio);
    EXPECT_EQ(ratios, c.ratios);
    // When the first asset is missing the list is empty, so there is no element 0 to look at.
    if (!g.challengeDataList.empty()) {
      EXPECT_EQ(g.challengeDataList[0].challengeDifficultyList[1].stateMode, ChallengeStateMode::Completed);
    }
    // The log must mention left-out assets exactly when fewer were kept than listed: 1 of 3 does,
    // 3 of 3 does not.
    EXPECT_EQ(log.Contains("left out"), c.ratios.size() < c.paths.size()) << log.Text();
  }
}

TEST_F(GlobalConfigTest, IsoWeeks) {
  // An ISO week runs from Monday and belongs to the year of its Thursday. So Sunday 3 January 2021
  // is still in week 53 of 2020, and Monday 30 December 2024 is already in week 1 of 2025.
  const struct { engine::DateTime day; int week; } cases[] = {
      {{2021, 1, 3}, 53}, {{2021, 1, 4}, 1}, {{2024, 12, 30}, 1}, {{2020, 12, 31}, 53}, {{2024, 3, 14}, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day.ToText());
    EXPECT_EQ(GlobalConfig::GetIso8601WeekOfYear(c.day), c.week);
  }
}

}  // namespace
