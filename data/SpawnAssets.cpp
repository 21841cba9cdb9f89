/*
 * Checks a challenge spawn asset against the length of a run and gathers every shortfall into one
 * text, instead of stopping at the first.
 */
#include "data/SpawnAssets.h"

std::string EnemyChallengeSpawnAsset::Problems(int runMinutes) const {
  std::string problems;
  auto note = [&problems](const std::string& what) { problems += (problems.empty() ? "" : "; ") + what; };
  // Only too few rows count: 12 rows for a 15-minute run are noted, 20 rows pass.
  if (static_cast<int>(generalSpawnTime.size()) < runMinutes) {
    note("generalSpawnTime has " + std::to_string(generalSpawnTime.size()) + " rows for a " + std::to_string(runMinutes) + "-minute run");
  }
  if (bossSpawnEveryFiveMinutesIdList.size() < 2) note("fewer than 2 boss groups");
  if (challengeDifficultyList.size() < 3) {
    note("challengeDifficultyList has " + std::to_string(challengeDifficultyList.size()) + " tiers, 3 needed");
  }
  if (meleeToRangeEnemySpawnRatio < 1) note("meleeToRangeEnemySpawnRatio " + std::to_string(meleeToRangeEnemySpawnRatio));
  return problems;
}
