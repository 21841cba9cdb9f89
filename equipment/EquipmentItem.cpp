/*
 * Moves an item's level and value in matching steps taken from a table, and copies its state to
 * and from a save record.
 */
#include "equipment/EquipmentItem.h"

int EquipmentItem::Step() const {
  static const int steps[6][4] = {
      {2, 3, 4, 7},     // Helmet
      {2, 3, 3, 6},     // Glove
      {4, 6, 8, 11},    // Belt
      {3, 4, 5, 9},     // Weapon
      {5, 8, 10, 15},   // Armor
      {4, 6, 8, 11},    // Boost
  };
  const int type = static_cast<int>(_itemType);
  // The bounds match the table's six types and four ranks.
  if (type < 0 || type > 5 || Rank < 0 || Rank > 3) return 0;
  return steps[type][Rank];
}

void EquipmentItem::UpgradeItem() {
  // Step ignores Level, so a downgrade exactly undoes an upgrade at the same rank: a rank 1 weapon
  // moves by 4 either way.
  ++Level;
  Value += Step();
}

void EquipmentItem::DowngradeItem() {
  --Level;
  Value -= Step();
}

EquipmentItemSave EquipmentItem::ItemSave() const { return {ID, Name, Rank, Level, Value, upgradeValues}; }

// The record carries no item type, so _itemType keeps its present value and must be set separately
// for Step to pick the right row.
void EquipmentItem::LoadItemData(const EquipmentItemSave& item) {
  ID = item.ID;
  Name = item.Name;
  Rank = item.Rank;
  Level = item.Level;
  Value = item.Value;
  upgradeValues = item.upgradeValues;
}
