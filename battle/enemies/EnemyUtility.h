// The level scaling of enemy numbers: the level factor (stage × 10 + level + 1) times the base
// value times the difficulty rate; attack ignores the rate in the daily mode.
#pragma once

class EnemyData;

class EnemyUtility {
 public:
  static float GetMaxHP(const EnemyData& data, float baseHP);
  static float GetATK(const EnemyData& data, float baseATK);
};
