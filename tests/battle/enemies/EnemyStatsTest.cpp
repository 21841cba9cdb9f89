// An enemy's numbers from the level factor, the difficulty rate, the mode of the run, the
// challenge row being played and the equipped grades, and which of them a later set-up keeps.
#include <gtest/gtest.h>

#include "battle/enemies/EnemyData.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "tests/battle/BattleTestSupport.h"
#include "tests/equipment/WornGrades.h"

namespace {

// Percentages. There is no column for a mini boss's attack pause, which is why no grade lengthens
// it.
struct Grades {
  float enemyAtkSpeed = 0, bossAtkSpeed = 0;
  float enemyHP = 0, miniBossHP = 0, bossHP = 0;
  float enemySlow = 0, miniBossSlow = 0, bossSlow = 0;
};

// The first fields are the inputs; the last four are the numbers expected for a base of 100 health
// and 10 damage.
struct StatsCase {
  const char* name;
  int stage, level;
  float rate;
  GAME_MODE run;
  EnemyMode mode;
  int hpPercent, atkPercent, speedPercent;  // the challenge row
  Grades grades;
  float multiplier;
  float maxHealth, damage, speed, fireRate;
};

class EnemyStatsTest : public testing::TestWithParam<StatsCase> {};

TEST_P(EnemyStatsTest, FirstSetUpComputesTheNumbers) {
  const StatsCase& c = GetParam();
  battle_test::BattleWorld w;
  // This has to follow the world, whose constructor selects the campaign.
  GameModeConfigs::Instance()->SetupCurrentMode(c.run);
  LevelsConfig& levels = *LevelsConfig::Instance();
  levels.SetCurrentStage(c.stage);
  ASSERT_NE(levels.CurrentStageData(), nullptr);
  levels.CurrentStageData()->SetCurrentLevelInStage(c.level);
  levels.CurrentRate = c.rate;
  GlobalConfig& config = *GlobalConfig::Instance();
  config.challengeDataList.assign(2, EnemyChallengeSpawnAsset{});
  // Neither index is 0, so code that read the first row or the first difficulty would find other
  // values than those set below.
  config.challengePlayed = {1, 2};
  ChallengeDifficulty& row = config.challengeDataList[1].challengeDifficultyList[2];
  row.hpPercent = c.hpPercent;
  row.atkPercent = c.atkPercent;
  row.speedPercent = c.speedPercent;
  // The grades the heroine wears: the attack pauses on her gun, health on her armor, speed on her belt.
  const Grades g = c.grades;
  using A = Grade_Attack_Type;
  using D = Grade_Def_Type;
  equipment_test::WearGrades(IEquipment_TYPE::GUN, {{A::DecreaseEnemyAtkSpeed, g.enemyAtkSpeed},
                                                    {A::DecreaseBossAtkSpeed, g.bossAtkSpeed}});
  equipment_test::WearGrades(IEquipment_TYPE::ARMOR,
                             {{D::ReduceEnemyHP, g.enemyHP}, {D::ReduceMinibossHP, g.miniBossHP}, {D::ReduceBossHP, g.bossHP}});
  equipment_test::WearGrades(IEquipment_TYPE::BELT,
                             {{D::SlowEnemy, g.enemySlow}, {D::SlowMiniBoss, g.miniBossSlow}, {D::SlowBoss, g.bossSlow}});

  auto& data = engine::GameObject::Create("Enemy").AddComponent<EnemyData>();
  data.mode = c.mode;
  // Only health and damage get a base here. Speed and the attack pause keep the component's own
  // values, 4 and 2 in the rows without bonuses.
  data.base_hp = 100;
  data.base_damage = 10;
  data.SetUpData(c.multiplier);
  EXPECT_FLOAT_EQ(data.MaxHealth, c.maxHealth);
  // The first set-up also fills the health up to the new maximum.
  EXPECT_FLOAT_EQ(data.Health, c.maxHealth);
  EXPECT_FLOAT_EQ(data.Damage, c.damage);
  EXPECT_FLOAT_EQ(data.Speed, c.speed);
  EXPECT_FLOAT_EQ(data.FireRate, c.fireRate);
}

// Stage 2, level 3 is a level factor of 24; the grade columns are set apart so each mode shows
// which it reads.
constexpr Grades kAllGrades{50, 25, 10, 20, 30, 25, 50, 10};

INSTANTIATE_TEST_SUITE_P(
    Enemies, EnemyStatsTest,
    testing::Values(
        StatsCase{"FirstLevelIsTheBaseValue", 0, 0, 1, GAME_MODE::Campaign, EnemyMode::Normal, 0, 0, 0, {}, 1, 100, 10,
                  4, 2},
        StatsCase{"MultiplierScalesHealthAndDamage", 0, 0, 1, GAME_MODE::Campaign, EnemyMode::Normal, 0, 0, 0, {}, 2,
                  200, 20, 4, 2},
        StatsCase{"LevelFactorTimesRate", 2, 3, 1.2f, GAME_MODE::Campaign, EnemyMode::Normal, 0, 0, 0, {}, 1, 2880, 288,
                  4, 2},
        StatsCase{"DailyDamageIgnoresTheRate", 2, 3, 1.2f, GAME_MODE::Daily, EnemyMode::Normal, 0, 0, 0, {}, 1, 2880,
                  240, 4, 2},
        StatsCase{"ChallengeRowRaisesAllThree", 2, 3, 1.2f, GAME_MODE::Challenge, EnemyMode::Normal, 50, 20, 40, {}, 1,
                  4320, 345.6f, 5.6f, 2},
        StatsCase{"ChallengeRowOnlyInChallenges", 2, 3, 1.2f, GAME_MODE::Campaign, EnemyMode::Normal, 50, 20, 40, {}, 1,
                  2880, 288, 4, 2},
        StatsCase{"GradesComeAfterTheChallenge", 2, 3, 1.2f, GAME_MODE::Challenge, EnemyMode::Normal, 50, 0, 0,
                  Grades{0, 0, 10, 0, 0, 0, 0, 0}, 1, 3888, 288, 4, 2},
        StatsCase{"NormalReadsTheEnemyGrades", 0, 0, 1, GAME_MODE::Campaign, EnemyMode::Normal, 0, 0, 0, kAllGrades, 1,
                  90, 10, 3, 3},
        StatsCase{"MiniBossPauseIsNeverLengthened", 0, 0, 1, GAME_MODE::Campaign, EnemyMode::MiniBoss, 0, 0, 0,
                  kAllGrades, 1, 80, 10, 2, 2},
        StatsCase{"BossReadsTheBossGrades", 0, 0, 1, GAME_MODE::Campaign, EnemyMode::Boss, 0, 0, 0, kAllGrades, 1, 70,
                  10, 3.6f, 2.5f}),
    [](const testing::TestParamInfo<StatsCase>& i) { return std::string(i.param.name); });

TEST(EnemyStatsTest, ALaterSetUpOnlyRefillsHealth) {
  battle_test::BattleWorld w;
  auto& data = engine::GameObject::Create("Enemy").AddComponent<EnemyData>();
  data.base_hp = 100;
  data.base_damage = 10;
  data.SetUpData(1);
  // Nearly empty, so that the refill can be seen.
  data.Health = 3;
  // The rate and the multiplier both change before the second call. Computing again would give 100
  // * 5 * 4 = 2000 health, so a maximum still at 100 shows that the first numbers are kept.
  LevelsConfig::Instance()->CurrentRate = 5;
  data.SetUpData(4);
  EXPECT_EQ(data.MaxHealth, 100);
  EXPECT_EQ(data.Health, 100);
  EXPECT_EQ(data.Damage, 10);
}

}  // namespace
