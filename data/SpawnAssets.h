// Editor-set spawn data of the modes without rooms (challenge stages, the daily mode) and the
// level's enemy set of the room spawner, with their built-in values.
#pragma once

#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "platform/prefs/RecordJson.h"

// Records for spawn data, each with a Describe that maps JSON keys to members. The small ones
// (spawn intervals, boss groups, waves, difficulty tiers) are the list elements of
// EnemyChallengeSpawnAsset and EnemyDailyModeData, so a key changed in a small record changes the
// format of the asset that contains it. EnemySpawnAsset stands alone and holds only plain numbers
// and id lists. Problems is the one piece of logic: it has to be asked explicitly, since filling
// an asset does not call it from here.
struct NormalEnemyGeneralSpawnTime {
  float normalEnemySpawnBetweenEachTimeInAMinute = 0;
  static void Describe(engine::RecordFields<NormalEnemyGeneralSpawnTime>& f) {
    f.Field("normalEnemySpawnBetweenEachTimeInAMinute", &NormalEnemyGeneralSpawnTime::normalEnemySpawnBetweenEachTimeInAMinute);
  }
};

// The wrapper gives each boss group its own JSON object with a bossIds key, so a list of groups is
// a list of objects rather than a list of lists.
struct BossSpawnDataList {
  std::vector<int> bossIds;
  static void Describe(engine::RecordFields<BossSpawnDataList>& f) { f.Field("bossIds", &BossSpawnDataList::bossIds); }
};

struct MiniBossesWave {
  // An int in minutes by its key, whereas NormalEnemySpawnWave has a float in seconds; times
  // cannot be copied between the two lists without converting.
  int atTimeInMinute = 0;
  int qty = 0;
  static void Describe(engine::RecordFields<MiniBossesWave>& f) {
    f.Field("atTimeInMinute", &MiniBossesWave::atTimeInMinute).Field("qty", &MiniBossesWave::qty);
  }
};

struct NormalEnemySpawnWave {
  float atTimeInSeconds = 0;
  int qty = 0;
  int numberOfWavesIn = 0;
  float idleTimeInBetweenWaves = 0;
  static void Describe(engine::RecordFields<NormalEnemySpawnWave>& f) {
    f.Field("atTimeInSeconds", &NormalEnemySpawnWave::atTimeInSeconds)
        .Field("qty", &NormalEnemySpawnWave::qty)
        .Field("numberOfWavesIn", &NormalEnemySpawnWave::numberOfWavesIn)
        .Field("idleTimeInBetweenWaves", &NormalEnemySpawnWave::idleTimeInBetweenWaves);
  }
};

struct ChallengeDifficulty {
  int speedPercent = 0;
  int hpPercent = 0;
  int atkPercent = 0;
  int cash = 0;
  int evoToken = 0;
  // An untouched tier is Unlocked with every percentage and reward at zero.
  ChallengeStateMode stateMode = ChallengeStateMode::Unlocked;
  static void Describe(engine::RecordFields<ChallengeDifficulty>& f) {
    f.Field("speedPercent", &ChallengeDifficulty::speedPercent)
        .Field("hpPercent", &ChallengeDifficulty::hpPercent)
        .Field("atkPercent", &ChallengeDifficulty::atkPercent)
        .Field("cash", &ChallengeDifficulty::cash)
        .Field("evoToken", &ChallengeDifficulty::evoToken)
        .Field("stateMode", &ChallengeDifficulty::stateMode);
  }
};

struct EnemyChallengeSpawnAsset {
  // Starts empty, so a default asset has a problem for any run of one minute or more: Problems(15)
  // reports 0 rows for a 15-minute run.
  std::vector<NormalEnemyGeneralSpawnTime> generalSpawnTime;
  // Three groups, each with an empty bossIds. That satisfies Problems, which counts the groups (at
  // least 2) and does not look inside them.
  std::vector<BossSpawnDataList> bossSpawnEveryFiveMinutesIdList = std::vector<BossSpawnDataList>(3);
  // Seven entries, all id 0. Problems does not check this list, so a shorter one goes unreported.
  std::vector<int> miniBossSpawnEveryTwoMinutesIdList = std::vector<int>(7);
  std::vector<MiniBossesWave> minibossesWave;
  std::vector<NormalEnemySpawnWave> normalWaves;
  // Exactly the three tiers Problems asks for; only their number is checked, not their contents.
  std::vector<ChallengeDifficulty> challengeDifficultyList = std::vector<ChallengeDifficulty>(3);
  // Problems notes anything below 1, so 0 and negative values are reported.
  int meleeToRangeEnemySpawnRatio = 50;

  // Names what the directors would read past the end of; empty when the asset is whole.
  std::string Problems(int runMinutes) const;

  static void Describe(engine::RecordFields<EnemyChallengeSpawnAsset>& f) {
    f.Field("generalSpawnTime", &EnemyChallengeSpawnAsset::generalSpawnTime)
        .Field("bossSpawnEveryFiveMinutesIdList", &EnemyChallengeSpawnAsset::bossSpawnEveryFiveMinutesIdList)
        .Field("miniBossSpawnEveryTwoMinutesIdList", &EnemyChallengeSpawnAsset::miniBossSpawnEveryTwoMinutesIdList)
        .Field("minibossesWave", &EnemyChallengeSpawnAsset::minibossesWave)
        .Field("normalWaves", &EnemyChallengeSpawnAsset::normalWaves)
        .Field("challengeDifficultyList", &EnemyChallengeSpawnAsset::challengeDifficultyList)
        .Field("meleeToRangeEnemySpawnRatio", &EnemyChallengeSpawnAsset::meleeToRangeEnemySpawnRatio);
  }
};

struct WaveSpawnEnemy {
  int qtyMelee = 0;
  int qtyRanged = 0;
  float rateMelee = 0;
  float timeSpawn = 0;
  // The only member that starts above zero: an unfilled wave has qty 5 while qtyMelee and
  // qtyRanged are both 0.
  int qty = 5;
  static void Describe(engine::RecordFields<WaveSpawnEnemy>& f) {
    f.Field("qtyMelee", &WaveSpawnEnemy::qtyMelee)
        .Field("qtyRanged", &WaveSpawnEnemy::qtyRanged)
        .Field("rateMelee", &WaveSpawnEnemy::rateMelee)
        .Field("timeSpawn", &WaveSpawnEnemy::timeSpawn)
        .Field("qty", &WaveSpawnEnemy::qty);
  }
};

struct EnemyDailyModeData {
  std::vector<WaveSpawnEnemy> listWaveSpawnEnemy;
  float totalMiniBoss = 0;
  float totalBoss = 0;
  static void Describe(engine::RecordFields<EnemyDailyModeData>& f) {
    f.Field("listWaveSpawnEnemy", &EnemyDailyModeData::listWaveSpawnEnemy)
        .Field("totalMiniBoss", &EnemyDailyModeData::totalMiniBoss)
        .Field("totalBoss", &EnemyDailyModeData::totalBoss);
  }
};

struct EnemySpawnAsset {
  // The spelling of meleEnemies, and of mele below, is also that of the JSON keys; changing the
  // strings in Describe would stop existing data from matching.
  std::vector<int> meleEnemies = {0, 1, 2, 3, 4, 5, 6};
  std::vector<int> rangeEnemies = {0, 1, 2};
  int BossID = 0;
  int timer_spawn_per_room = 60;
  int mele = 10;
  int range = 1;
  static void Describe(engine::RecordFields<EnemySpawnAsset>& f) {
    f.Field("meleEnemies", &EnemySpawnAsset::meleEnemies)
        .Field("rangeEnemies", &EnemySpawnAsset::rangeEnemies)
        .Field("BossID", &EnemySpawnAsset::BossID)
        .Field("timer_spawn_per_room", &EnemySpawnAsset::timer_spawn_per_room)
        .Field("mele", &EnemySpawnAsset::mele)
        .Field("range", &EnemySpawnAsset::range);
  }
};
