// The rows of the equipment tab's list (a header, rows of up to four copies, rows of up to four
// book kinds) and what one cell of each shows. Plain records, rebuilt on every refilter.
#pragma once

#include <vector>

#include "equipment/EquipmentTypes.h"
#include "equipment/screens/DefinitionRef.h"

enum class InventorySortFilter { HideBook = 0, Level = 1, Rank = 2, ShowBookOnly = 3, Default = 4 };

struct EquipmentRowDataBase {
  virtual ~EquipmentRowDataBase() = default;
};

// Marks the header row.
struct EquipmentPopupHeaderData : EquipmentRowDataBase {};

struct EquipmentItemScrollerDisplayCellData {
  int index = -1;  // copy index
  int listID = 0;  // running number: the collection order, tie-break of every sort
  DefinitionRef item;
};

struct EquipmentBookScrollerDisplayCelldata {
  int value = 0;
  BookType type = BookType::Gun;
};

struct EquipmentItemScrollerRowData : EquipmentRowDataBase {
  std::vector<EquipmentItemScrollerDisplayCellData> equips;
};

struct EquipmentBookScrollerRowData : EquipmentRowDataBase {
  std::vector<EquipmentBookScrollerDisplayCelldata> books;
};
