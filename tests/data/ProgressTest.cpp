// Player level, tutorial step, characters, costumes, time away and the spawn assets.
#include <gtest/gtest.h>

#include <vector>

#include "data/CharacterQuirkConfig.h"
#include "data/DataAsset.h"
#include "data/DataManager.h"
#include "data/EquipCostumeHolder.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/OfflineTime.h"
#include "data/RemoteConfig.h"
#include "data/SpawnAssets.h"
#include "data/TutorialManager.h"
#include "data/UserConfigs.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/data/DataTestSupport.h"

namespace {

namespace Prefs = engine::PlayerPrefs;

// Covers progress kept outside the campaign stages: experience, the tutorial step, characters,
// costumes, time away and the spawn tables. Each test begins with a launch and a fixed experience
// curve, then changes stored values or config objects and reads the result back. Several getters
// depend on shared state, such as the selected character, the cleared stage or the launch clock,
// and showing the player level even writes to an achievement, so the order of calls matters.
class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    launches.Launch();
    // With this curve the need is 150 at level 0 and 200 at level 1, rising by 50 a level.
    RemoteConfig::Instance()->UserConfig = {100, 50};
  }
  // Records the callback's arguments in order: a true for each level gained, then one closing
  // false.
  std::vector<bool> AddExp(int amount) {
    std::vector<bool> calls;
    // The list is a local captured by reference, so this relies on the callback running before
    // AddExp returns.
    UserConfigs::AddExp(amount, [&](bool up) { calls.push_back(up); });
    return calls;
  }
  data_test::Launches launches;
};

TEST_F(ProgressTest, ExperienceLevelsUpOnlyPastTheNeed) {
  // Reaching the need exactly is not enough: 150 stays at level 0, and 151 levels up with 1 left.
  // For 400, taking off 150 and then 200 leaves 50 at level 2.
  const struct { int amount; int level; int exp; std::vector<bool> calls; } cases[] = {
      {150, 0, 150, {false}}, {151, 1, 1, {true, false}}, {400, 2, 50, {true, true, false}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    // The cases share one launch, so level and experience go back to 0 before each.
    Prefs::SetInt("UserLevelString", 0);
    Prefs::SetInt("PlayerExp", 0);
    GlobalConfig::Instance()->beginnerMission.isActive = true;
    EXPECT_EQ(AddExp(c.amount), c.calls);
    EXPECT_EQ(UserConfigs::GetUserLevel(), c.level);
    EXPECT_EQ(UserConfigs::GetCurrentExp(), c.exp);
    // The beginner missions hear the level as shown.
    EXPECT_EQ(Prefs::GetInt("beginnerMissionProgress3"), c.level + 1);
  }
}

TEST_F(ProgressTest, ANeedOfZeroOrLessNeverLevelsUp) {
  // The second curve gives a need of -90 at level 0. Any experience exceeds such a need, so
  // levelling by it would go on far past what was earned; the amount is kept as experience
  // instead.
  for (UserRemoteConfig curve : {UserRemoteConfig{0, 0}, UserRemoteConfig{-100, 10}}) {
    RemoteConfig::Instance()->UserConfig = curve;
    Prefs::SetInt("UserLevelString", 0);
    Prefs::SetInt("PlayerExp", 0);
    // A new capture per curve, so each one has to produce its own log line.
    engine::LogCapture log;
    EXPECT_EQ(AddExp(500), std::vector<bool>{false});
    EXPECT_EQ(UserConfigs::GetUserLevel(), 0);
    EXPECT_EQ(UserConfigs::GetCurrentExp(), 500);
    EXPECT_TRUE(log.Contains("exp_base"));
  }
}

TEST_F(ProgressTest, LevelDisplayMarksTheLevelAchievementFromLevelFive) {
  auto progress = [] {
    for (const auto& row : GlobalConfig::Instance()->achievementQuestDatas)
      if (row.AchievementID == "mission_03") return row.ProgressCurrent;
    return -1;
  };
  Prefs::SetInt("UserLevelString", 3);
  // Stored levels count from 0 and the shown text from 1. This call also updates mission_03, so it
  // has to run before progress() is read.
  EXPECT_EQ(UserConfigs::GetUserLevelForDisplay(), "4");
  EXPECT_EQ(progress(), 0);
  Prefs::SetInt("UserLevelString", 4);
  EXPECT_EQ(UserConfigs::GetUserLevelForDisplay(), "5");
  EXPECT_EQ(progress(), 1);
}

TEST_F(ProgressTest, TutorialResumeStep) {
  TutorialManager& tutorial = *TutorialManager::Instance();
  EXPECT_FALSE(tutorial.isInTutoral);
  EXPECT_EQ(tutorial.CacheTutor1(), 0);
  tutorial.SetCacheTutor1(8);
  EXPECT_EQ(Prefs::GetInt("CacheTutor1"), 8);
  // The key's text is part of the saved data; changing it would lose the resume step of existing
  // players.
  EXPECT_STREQ(CACHE_TUTOR::CacheTutor1, "CacheTutor1");
}

TEST_F(ProgressTest, CharactersOwnershipAndSpecialties) {
  CharacterQuirkConfig& config = launches.Create<CharacterQuirkConfig>();
  launches.eng->RunFrames(1);
  EXPECT_TRUE(config.IsBought(CharacterID::Ryder));
  EXPECT_EQ(Prefs::GetInt("CharacterBought0"), 1);
  EXPECT_FALSE(config.IsBought(CharacterID::Cassia));
  EXPECT_TRUE(config.IsMale());

  const CharacterQuirkAsset& asset = config.scriptable;
  // The requirement is compared with the index of the last cleared stage, inclusively: 1 is too
  // low and 2 is enough.
  EXPECT_EQ(asset.GetStageUnlockRequirement(CharacterID::Cassia), 2);
  LevelsConfig::Instance()->SetCleardStage(1);
  EXPECT_FALSE(asset.CanBeUnlocked(CharacterID::Cassia));
  LevelsConfig::Instance()->SetCleardStage(2);
  EXPECT_TRUE(asset.CanBeUnlocked(CharacterID::Cassia));

  // IsMale and the specialty getters take no character, so they answer for whoever is selected
  // here.
  DataManager::Instance()->userData->SetCharacterIDSelectedEnum(CharacterID::Cassia);
  EXPECT_FALSE(config.IsMale());
  EXPECT_EQ(asset.GetSpecialtyAddHpValuePercent(), 15);
  EXPECT_EQ(asset.GetSpecialtyAddAttackValuePercent(), 0);
  EXPECT_EQ(asset.GetAddingHpValueToStats(static_cast<CharacterID>(5)), 0);  // no row: no bonus
  EXPECT_EQ(asset.skillDefineDict.at(CharacterSpecialty::AddTotalAttackPercent), "ATK");
  EXPECT_EQ(asset.skillDefineDict.at(CharacterSpecialty::AddTotalHpPercent), "HP");
}

TEST_F(ProgressTest, CostumesFallBackToTheDefaults) {
  EquipCostumeHolder& holder = launches.Create<EquipCostumeHolder>();
  CostumeDataList ryder;
  // The order matters: the first argument of GetMesh is a position in this list, 0 for the gun and
  // 1 for the helmet.
  ryder.defaultMesh = {"gun", "helmet", "glove", "armor", "belt", "shoe"};
  ryder.defaultMat = "skin";
  ryder.helmets = {{"helmet_0", "helmet_mat"}, {"", ""}};
  holder.charactersCostumeData = {ryder};
  EXPECT_EQ(holder.GetMesh(1, 0, 2, 0), "helmet_0");
  EXPECT_EQ(holder.GetMat(1, 0, 2, 0), "helmet_mat");
  // A negative third argument gives the default even though row 0 has a mesh of its own.
  EXPECT_EQ(holder.GetMesh(1, 0, -1, 0), "helmet");
  // Row 1 is in the list, yet mesh and material both come from the defaults.
  EXPECT_EQ(holder.GetMesh(1, 1, 0, 0), "helmet");
  EXPECT_EQ(holder.GetMat(1, 1, 0, 0), "skin");
  EXPECT_EQ(holder.GetMesh(1, 9, 0, 0), "helmet");  // no such definition
  EXPECT_EQ(holder.GetMesh(0, 0, 0, 0), "gun");
}

TEST_F(ProgressTest, TimeAwayUsesOneTextFormAndNeverGoesNegative) {
  // POSIX zone text has its sign reversed: JST-9 is nine hours ahead of UTC, so 11:58:30 local is
  // stored as 02:58:30.
  data_test::ScopedTimeZone zone("JST-9");
  EXPECT_EQ(OfflineTime::SecondsAway(), 0);
  OfflineTime::MarkShutdown(engine::DateTime(2024, 3, 14, 11, 58, 30));
  EXPECT_EQ(Prefs::GetString("TimeShutdown"), "2024-03-14 02:58:30") << "stored in UTC";
  EXPECT_EQ(OfflineTime::SecondsAway(), 90);
  // Only whole minutes count, so 90 seconds make 1.
  EXPECT_EQ(OfflineTime::MinutesAway(), 1);
  OfflineTime::MarkShutdown(engine::DateTime(2024, 3, 14, 13, 0, 0));  // clock set back since
  EXPECT_EQ(OfflineTime::SecondsAway(), 0);
  // Text of another form, found at launch.
  Prefs::SetString("TimeShutdown", "3/14/2024 11:58:30 AM");
  launches.Launch();
  // Capturing starts after the launch, so the logged text has to come from SecondsAway itself.
  engine::LogCapture log;
  EXPECT_EQ(OfflineTime::SecondsAway(), 0);
  EXPECT_TRUE(log.Contains("3/14/2024 11:58:30 AM"));
}

TEST_F(ProgressTest, SpawnAssetsBuiltInValuesAndContent) {
  EnemyChallengeSpawnAsset challenge;
  EXPECT_EQ(challenge.bossSpawnEveryFiveMinutesIdList.size(), 3u);
  EXPECT_EQ(challenge.miniBossSpawnEveryTwoMinutesIdList.size(), 7u);
  ASSERT_EQ(challenge.challengeDifficultyList.size(), 3u);
  for (const auto& tier : challenge.challengeDifficultyList) EXPECT_EQ(tier.stateMode, ChallengeStateMode::Unlocked);
  EXPECT_EQ(challenge.meleeToRangeEnemySpawnRatio, 50);
  EXPECT_EQ(WaveSpawnEnemy{}.qty, 5);
  EXPECT_EQ(EnemySpawnAsset{}.meleEnemies, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

  for (const char* path : {"data/spawn/Level00_00.json", "data/spawn/Level01_04.json"}) {
    SCOPED_TRACE(path);
    EnemySpawnAsset level;
    // An ASSERT, so front() is not called on a level that failed to load.
    ASSERT_TRUE(DataAsset::Load(path, level));
    EXPECT_EQ(level.meleEnemies.front(), 0);  // the waiting enemies use id 0
  }
  EXPECT_FALSE(GlobalConfig::Instance()->enemyDailyModeData.listWaveSpawnEnemy.empty());
  challenge.generalSpawnTime.resize(3);
  // Problems returns its findings as text, and the field's name has to appear in it.
  EXPECT_NE(challenge.Problems(10).find("generalSpawnTime"), std::string::npos);
}

}  // namespace
