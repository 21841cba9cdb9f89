// The older single-item model that only the small item view still shows: a rank, a level and a
// value that each upgrade step raises by a step of its type and rank.
#pragma once

#include <string>
#include <vector>

#include "platform/prefs/RecordJson.h"

struct EquipmentItemSave {
  std::string ID;
  std::string Name;
  int Rank = 0;
  int Level = 0;
  int Value = 0;
  std::vector<int> upgradeValues;
  static void Describe(engine::RecordFields<EquipmentItemSave>& f) {
    f.Field("ID", &EquipmentItemSave::ID)
        .Field("Name", &EquipmentItemSave::Name)
        .Field("Rank", &EquipmentItemSave::Rank)
        .Field("Level", &EquipmentItemSave::Level)
        .Field("Value", &EquipmentItemSave::Value)
        .Field("upgradeValues", &EquipmentItemSave::upgradeValues);
  }
};

class EquipmentItem {
 public:
  enum class itemType { Helmet = 0, Glove = 1, Belt = 2, Weapon = 3, Armor = 4, Boost = 5 };

  std::string ID;
  std::string Name;
  itemType _itemType = itemType::Helmet;
  int weaponID = 0;
  int Rank = 0;
  std::string ItemIcon;
  int Level = 0;
  int MaxLevel = 0;
  int Value = 0;
  std::string Description;
  std::vector<int> upgradeValues;  // not read

  // One level up or down, moving Value by the step of the type and rank; past rank 3 or for a
  // type without steps only the level moves.
  void UpgradeItem();
  void DowngradeItem();
  // The value step of one level for this type and rank; 0 where the table has none.
  int Step() const;

  EquipmentItemSave ItemSave() const;
  void LoadItemData(const EquipmentItemSave& item);
};
