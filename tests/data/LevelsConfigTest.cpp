// Campaign position, scene names, difficulty derivation and the end of runs in each mode.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/RemoteConfig.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/data/DataTestSupport.h"

namespace {

namespace Prefs = engine::PlayerPrefs;

// Plays campaign, adventure, daily and challenge runs through LevelsConfig and checks what each
// leaves behind, both through the getters and in the PlayerPrefs keys. SetUp launches first and
// only then fetches the singleton. LevelComplete takes just a time: the stage, level and mode it
// credits come from state set earlier, so the tests put that state in place before reporting a
// win.
class LevelsConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    launches.Launch();
    levels = LevelsConfig::Instance();
  }
  // The index is used as given, so it has to stay within the six stages.
  IStage& Stage(int i) { return levels->stages[i]; }
  // Progress of a stored quest row; -1 when the list has no such row.
  static int Progress(QUESTTYPE type, const std::string& id) {
    for (const auto& row : *GlobalConfig::Instance()->QuestList(type))
      if (row.AchievementID == id) return row.ProgressCurrent;
    return -1;
  }
  data_test::Launches launches;
  LevelsConfig* levels = nullptr;
};

TEST_F(LevelsConfigTest, FreshInstall) {
  // An ASSERT, because the checks below index into this list.
  ASSERT_EQ(levels->stages.size(), 6u);
  EXPECT_EQ(Stage(0).StageType(), "IStage0");
  EXPECT_EQ(levels->GetLevelSceneName(), "00_00");
  EXPECT_EQ(levels->GetFormularForEnemy(), 1);
  EXPECT_FLOAT_EQ(levels->CurrentRate, RemoteConfig::Instance()->DifficultlyChapter0[0].rate);
  // Indices start at 0, so -1 stands for nothing cleared; best times use -1 the same way.
  EXPECT_EQ(levels->CleardStage(), -1);
  EXPECT_EQ(Stage(0).ClearedLevelInStage(), -1);
  EXPECT_FLOAT_EQ(Stage(0).GetTimePlayLevel(0), -1.0f);
  EXPECT_EQ(levels->GetLevelNameForDisplay(), "Abandoned City Level 1");
  // Asked twice on purpose: building the name must not change the next answer.
  EXPECT_EQ(levels->GetLevelNameForDisplay(), "Abandoned City Level 1");
}

TEST_F(LevelsConfigTest, StageKeysAndClamps) {
  // Writing the key directly skips the setter, so this shows the getter clamping 7 to 4. The next
  // pair shows the setter clamping 9 before it stores.
  Prefs::SetInt("IStage0CurrentLevel", 7);
  EXPECT_EQ(Stage(0).CurrentLevelInStage(), 4);
  Stage(1).SetCurrentLevelInStage(9);
  EXPECT_EQ(Prefs::GetInt("IStage1CurrentLevel"), 4);
  levels->SetCurrentStage(40);
  EXPECT_EQ(Prefs::GetInt("CurrentStage"), 5);
  levels->SetCleardStage(40);
  EXPECT_EQ(Prefs::GetInt("CleardStage"), 5);
  // The key joins the stage type, the adventure's name and the level; a stored 2 reads as claimed.
  Stage(2).SetStatusAdventure(Adventure::TYPE_ADVENTURE::SURVIVALMASTER, 3, 2);
  EXPECT_EQ(Prefs::GetInt("IStage2StatusAdventureSURVIVALMASTER3"), 2);
  EXPECT_TRUE(Stage(2).IsAdventureClaimed(Adventure::TYPE_ADVENTURE::SURVIVALMASTER, 3));
  Stage(2).LevelFail(1);
  EXPECT_EQ(Prefs::GetInt("IStage2PlayTime1"), 1);
  Stage(2).SetTimePlayLevel(12.5f, 1);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("IStage2TimePlayLevel1"), 12.5f);
}

TEST_F(LevelsConfigTest, WinningAStageMovesToTheNext) {
  // Four wins walk the level from 0 to 4, the last index of the stage, without finishing it.
  for (int level = 0; level < 4; ++level) {
    levels->LevelComplete(100);
    EXPECT_EQ(Stage(0).CurrentLevelInStage(), level + 1);
  }
  // The fifth win clears level 4. The level stays at 4, stage 0 counts as cleared and the campaign
  // moves to stage 1.
  levels->LevelComplete(100);
  EXPECT_EQ(Stage(0).ClearedLevelInStage(), 4);
  EXPECT_EQ(Stage(0).CurrentLevelInStage(), 4);
  EXPECT_EQ(levels->CleardStage(), 0);
  EXPECT_EQ(levels->CurrentStage(), 1);
  EXPECT_EQ(levels->GetLevelSceneName(), "01_00");
  EXPECT_EQ(Progress(QUESTTYPE::Achievement, "mission_08"), 1);

  // The last stage, won again, changes no stage value.
  levels->SetCurrentStage(5);
  levels->SetCleardStage(5);
  Prefs::SetInt("IStage5CleardLevel", 4);
  Prefs::SetInt("IStage5CurrentLevel", 4);
  levels->LevelComplete(50);
  EXPECT_EQ(Stage(5).ClearedLevelInStage(), 4);
  EXPECT_EQ(levels->CurrentStage(), 5);
  EXPECT_EQ(levels->CleardStage(), 5);
}

TEST_F(LevelsConfigTest, BestTimesAndAdventureGoals) {
  levels->LevelComplete(120);
  // A win advances the level, so it is put back to 0 to time the same level again.
  Prefs::SetInt("IStage0CurrentLevel", 0);
  levels->LevelComplete(95);
  Prefs::SetInt("IStage0CurrentLevel", 0);
  levels->LevelComplete(130);
  // Times of 120, 95 and 130 leave 95. The first win also has to replace the initial -1, which is
  // numerically lower than a real time.
  EXPECT_FLOAT_EQ(Stage(0).GetTimePlayLevel(0), 95.0f);

  // A time of 400 on level 2 opens SURVIVAL there but not SURVIVALMASTER, and it opens nothing for
  // level 3.
  Stage(1).SetTimePlayLevel(400, 2);
  EXPECT_TRUE(Stage(1).IsAdventureOpened(Adventure::TYPE_ADVENTURE::SURVIVAL, 2));
  EXPECT_FALSE(Stage(1).IsAdventureOpened(Adventure::TYPE_ADVENTURE::SURVIVALMASTER, 2));
  EXPECT_FALSE(Stage(1).IsAdventureOpened(Adventure::TYPE_ADVENTURE::SURVIVAL, 3));
  EXPECT_TRUE(Stage(0).IsAdventureOpened(Adventure::TYPE_ADVENTURE::CLEAR_LEVEL, 0));
  EXPECT_FALSE(Stage(0).IsAdventureOpened(Adventure::TYPE_ADVENTURE::CLEAR_LEVEL, 3));

  // The lookup also selects the run: a level away from the campaign position switches the mode to
  // Adventure, and the next LevelComplete credits that level.
  EXPECT_EQ(levels->GetLevelSceneNameByAdventure(1, 2), "01_02");
  EXPECT_EQ(DataLinks::currentMode(), GAME_MODE::Adventure);
  levels->LevelComplete(80);
  EXPECT_FLOAT_EQ(Stage(1).GetTimePlayLevel(2), 80.0f);
  // The adventure win improved the time from 400 to 80 but left campaign progress alone.
  EXPECT_EQ(Stage(1).ClearedLevelInStage(), -1);
  EXPECT_EQ(levels->GetLevelSceneNameByAdventure(0, Stage(0).CurrentLevelInStage()), "00_01");
  EXPECT_EQ(DataLinks::currentMode(), GAME_MODE::Campaign);
}

TEST_F(LevelsConfigTest, DifficultyAndSpawnValuesComeFromTheChapterTables) {
  RemoteConfig& remote = *RemoteConfig::Instance();
  levels->GetLevelSceneNameByAdventure(5, 2);
  // For stage 5 the rate matches row 2 of the chapter 3 table, while the spawn values match row 2
  // of chapter 5.
  EXPECT_FLOAT_EQ(levels->CurrentRate, remote.DifficultlyChapter3[2].rate);
  EXPECT_EQ(levels->EnemyAmount, remote.DifficultlyChapter5[2].enemyAmount);
  EXPECT_EQ(levels->AddPerRoom, remote.DifficultlyChapter5[2].addPerRoom);
  EXPECT_EQ(levels->TimerSpawnPerRoom, remote.DifficultlyChapter5[2].timerSpawnPerRoom);
  levels->SetCurrentDifficultRate(-1, 0);
  EXPECT_FLOAT_EQ(levels->CurrentRate, 1.0f);
  remote.DifficultlyChapter1.clear();  // missing rows: a log line, values kept
  levels->SetCurrentDifficultRate(1, 0);
  // The 1 is what the call with stage -1 left behind, not a value read for stage 1.
  EXPECT_FLOAT_EQ(levels->CurrentRate, 1.0f);
}

TEST_F(LevelsConfigTest, RunsOfOtherModes) {
  UserData& user = *DataManager::Instance()->userData;
  DataLinks::setupCurrentMode(GAME_MODE::Daily);
  GlobalConfig::Instance()->modeType = DAILY_MODE_TYPE::HARD;
  // Mode, difficulty and daily level must all be set before the win is reported; HARD is read back
  // as mode 2.
  levels->currentLevelDaily = 0;
  levels->LevelComplete(60);
  EXPECT_EQ(user.GetCurrentLevelDailyMode(2), 1);
  levels->LevelComplete(60);  // a lower level than reached: nothing
  EXPECT_EQ(user.GetCurrentLevelDailyMode(2), 1);
  levels->LevelFail();  // losses count on the campaign's level
  // Passing -1 reaches the level on which the loss was counted.
  EXPECT_EQ(Stage(0).PlayTimeOnLevel(-1), 1);
  EXPECT_TRUE(Stage(0).ShowedWarningLevel(-1));

  DataLinks::setupCurrentMode(GAME_MODE::Challenge);
  levels->LevelComplete(600);
  EXPECT_EQ(Progress(QUESTTYPE::Weekly, "Week_04"), 1);
}

}  // namespace
