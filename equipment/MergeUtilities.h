// Three copies of one definition and rank merge into one of the next rank: the main copy rises a
// rank and keeps its level, the two others are used up (removed, places kept). An equipped main
// copy stays equipped.
#pragma once

#include <functional>

class IEquipment;

class MergeUtilities {
 public:
  // Copy `_index` of `_item` may join a merge on main copy `mainIndex` of `mainItem`: it exists,
  // is not equipped, is not the main copy, and has the main copy's kind, definition and rank.
  static bool IsCanAddToMerge(const IEquipment& mainItem, int mainIndex, const IEquipment& _item, int _index);
  // The definition's list has more than two entries (removed copies count).
  static bool IsCanMerrge(const IEquipment& mainItem);
  // Merges; `action(false)` and no change unless the three copies are different live copies of
  // one rank below SSS and neither sub copy is equipped.
  static void MergeItem(IEquipment& mainItem, int _mainIndex, int _subIndex1, int _subIndex2, const std::function<void(bool)>& action);
};
