// What a copy's next level costs, the highest level of its rank, the level-up itself and the
// refund of a sale. Books are charged to the kind's shared count, gold to the coin balance.
#pragma once

#include <functional>
#include <utility>

class IEquipment;

class EquipUpgradeUtilities {
 public:
  // Books for the copy's next level: floor(baseBook + baseBook x (level - 1)), in float.
  static int GetBookRequire(const IEquipment& equipment, int _index);
  // Gold for the copy's next level: level x baseCoin.
  static int GetCostRequire(const IEquipment& equipment, int _index);
  static float GetUpgradeBookValue(const IEquipment& equipment, int _index, int _rank, int _level);
  static int GetUpgradeGoldValue(const IEquipment& equipment, int _index, int _level);
  // (rank + 1) x 10 for `_rank` (from 0), or for the copy's own rank when `_rank` is -1.
  static int GetMaxLevel(const IEquipment& equipment, int _index, int _rank = -1);
  static int GetLevel(const IEquipment& equipment, int _index);
  static bool IsMaxLevel(const IEquipment& equipment, int _index);
  static bool IsEnoughCoin(const IEquipment& equipment, int _index);
  static bool IsEnoughBook(const IEquipment& equipment, int _index);
  // Below the maximum and enough books; gold is checked only when paying.
  static bool IsCanLevelUp(const IEquipment& equipment, int _index);
  // (gold, books): half of what the bought levels cost, rounded up; a level-1 copy returns half
  // the price of its first level-up.
  static std::pair<int, int> GetSellCost(const IEquipment& equipment, int _index);
  // Raises the copy one level, paying gold and books; `_callback(false)` and no change at the
  // maximum level, with too few books or with too little gold.
  static void LevelUpItem(IEquipment& equipment, int _index, const std::function<void(bool)>& _callback);
};
