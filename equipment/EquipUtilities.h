// Which copy of a kind is worn, and wearing or taking one off. One copy per kind is equipped:
// the kind's EquipID names the definition, its EquipIndex the copy (-1: nothing).
#pragma once

class IEquipment;

class EquipUtilities {
 public:
  static bool IsEquiped(const IEquipment& mainItem, int index);
  // Wears the copy and logs it; a removed or missing copy is not worn (false).
  static bool EquipItem(IEquipment& mainItem, int _index);
  static void UnEquipItem(IEquipment& mainItem);
};
