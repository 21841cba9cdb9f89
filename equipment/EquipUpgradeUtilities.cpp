/*
 * Derives prices, limits and refunds from a copy's level and its definition's base amounts, and
 * carries out the paid level-up. The checks build on one another: IsCanLevelUp combines the level
 * limit with the book count, and LevelUpItem relies on it before touching gold. Prices depend on
 * the current level, so they must be taken before the copy's code changes.
 */
#include "equipment/EquipUpgradeUtilities.h"

#include <cmath>

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/QuestNames.h"
#include "equipment/EquipAnalytics.h"
#include "equipment/IEquipment.h"
#include "equipment/LOG_EQUIP.h"

int EquipUpgradeUtilities::GetBookRequire(const IEquipment& equipment, int _index) {
  return static_cast<int>(std::floor(GetUpgradeBookValue(equipment, _index, -1, GetLevel(equipment, _index))));
}

int EquipUpgradeUtilities::GetCostRequire(const IEquipment& equipment, int _index) {
  return GetUpgradeGoldValue(equipment, _index, GetLevel(equipment, _index));
}

// The sum equals baseBook times the level: a baseBook of 2 at level 3 asks for 6. Index and rank
// do not affect it.
float EquipUpgradeUtilities::GetUpgradeBookValue(const IEquipment& equipment, int, int, int _level) {
  return equipment.baseBook + equipment.baseBook * static_cast<float>(_level - 1);
}

int EquipUpgradeUtilities::GetUpgradeGoldValue(const IEquipment& equipment, int, int _level) { return _level * equipment.baseCoin; }

int EquipUpgradeUtilities::GetMaxLevel(const IEquipment& equipment, int _index, int _rank) {
  return Equipment::MaxLevel(_rank == -1 ? equipment.GetItemRank(_index) : _rank);
}

int EquipUpgradeUtilities::GetLevel(const IEquipment& equipment, int _index) { return equipment.GetItemLevel(_index); }

// Uses at least rather than equal, so a copy already above its rank's limit also counts as full.
bool EquipUpgradeUtilities::IsMaxLevel(const IEquipment& equipment, int _index) {
  return GetLevel(equipment, _index) >= GetMaxLevel(equipment, _index);
}

bool EquipUpgradeUtilities::IsEnoughCoin(const IEquipment& equipment, int _index) {
  return DataManager::Instance()->Coin.GetValue() >= GetCostRequire(equipment, _index);
}

bool EquipUpgradeUtilities::IsEnoughBook(const IEquipment& equipment, int _index) {
  return equipment.BookDesign() >= GetBookRequire(equipment, _index);
}

bool EquipUpgradeUtilities::IsCanLevelUp(const IEquipment& equipment, int _index) {
  return !IsMaxLevel(equipment, _index) && IsEnoughBook(equipment, _index);
}

// A level-4 copy with baseCoin 100 and baseBook 1 cost 100 + 200 + 300 gold and 1 + 2 + 3 books,
// so it returns {300, 3}.
std::pair<int, int> EquipUpgradeUtilities::GetSellCost(const IEquipment& equipment, int _index) {
  const int level = GetLevel(equipment, _index);
  if (level < 1) return {0, 0};
  float books = 0;
  float gold = 0;
  if (level == 1) {
    books = static_cast<float>(GetBookRequire(equipment, _index));
    gold = static_cast<float>(GetCostRequire(equipment, _index));
  } else {
    int bookSum = 0;
    int goldSum = 0;
    // Level L was reached by L - 1 purchases, and c + 1 is the level each was made from, hence the
    // last c is L - 2.
    for (int c = 0; c <= level - 2; ++c) {
      bookSum += static_cast<int>(equipment.baseBook + equipment.baseBook * static_cast<float>(c));
      goldSum += equipment.baseCoin * (c + 1);
    }
    books = static_cast<float>(bookSum);
    gold = static_cast<float>(goldSum);
  }
  return {static_cast<int>(std::ceil(gold * 0.5f)), static_cast<int>(std::ceil(books * 0.5f))};
}

void EquipUpgradeUtilities::LevelUpItem(IEquipment& equipment, int _index, const std::function<void(bool)>& _callback) {
  auto answer = [&](bool done) {
    if (_callback) _callback(done);
  };
  if (!IsCanLevelUp(equipment, _index)) {
    answer(false);
    return;
  }
  const int code = equipment.items[_index];
  const int books = GetBookRequire(equipment, _index);
  bool paid = false;
  // The outcome is read right after the call, so Minus must run its callback before returning; the
  // lambda also refers to a local variable.
  DataManager::Instance()->Coin.Minus(GetCostRequire(equipment, _index), "equipment_upgrade", [&](bool ok) { paid = ok; });
  if (!paid) {
    answer(false);
    return;
  }
  // Books are taken only once the gold is paid, so a refused payment leaves books and copy
  // unchanged.
  equipment.SetBookDesign(equipment.BookDesign() - books);
  // One code step is one level, which is why the new code can be passed to LevelOfCode below.
  equipment.items[_index] = code + 1;
  if (IEquipment::LevelOfCode(code + 1) == 10)
    GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Achievement, ACHIEVEMENT_NAME::ReachLvForEquipment, 1);
  equipment.SaveItemsToPlayerPref();
  EquipAnalytics::LogChange(LOG_EQUIP::UpgradeItem, LOG_EQUIP::UpgradeItemParam, code + 1, LOG_EQUIP::UpgradeItemLevel,
                            LOG_EQUIP::UpgradeItemLevelParam);
  answer(true);
}
