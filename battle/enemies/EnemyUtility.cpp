/*
 * Scales base health and attack with the level factor and rate in force at the moment of the call;
 * EnemyData stores the results at its first set-up, so later changes do not reach it.
 */
#include "battle/enemies/EnemyUtility.h"

#include "battle/run/GameModeConfigs.h"
#include "data/LevelsConfig.h"

namespace {
float LevelFactor() { return static_cast<float>(LevelsConfig::Instance()->GetFormularForEnemy()); }
}  // namespace

float EnemyUtility::GetMaxHP(const EnemyData&, float baseHP) {
  return LevelFactor() * baseHP * LevelsConfig::Instance()->CurrentRate;
}

float EnemyUtility::GetATK(const EnemyData&, float baseATK) {
  const bool daily = GameModeConfigs::Instance()->game_mode == GAME_MODE::Daily;
  // With a factor of 13, a base of 20 and a rate of 1.5 attack is 390, but 260 in the daily mode.
  return LevelFactor() * baseATK * (daily ? 1.0f : LevelsConfig::Instance()->CurrentRate);
}
