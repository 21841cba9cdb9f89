// What the missions, quests and calendar ask of neighbours that are not part of the game yet:
// the equipment inventory and the shop's chest opening. Each neighbour's own call replaces its
// link when it exists; until then the stand-ins answer that nothing is equipped and that nothing
// could be granted, so a reward that needs them stays unclaimed instead of being lost.
#pragma once

#include <functional>

struct EventsLinks {
  // The code of the kind's equipped copy ((rank + 1) x 100 + level); 0 when nothing is equipped
  // or the stored equipped index points at no copy. Kinds: gun 0, helmet 1, glove 2, armor 3,
  // belt 4, shoe 5.
  static std::function<int(int kind)> equippedCopy;
  // One copy of definition `definition` of a kind, rank counted from 1 (C = 1); false when none
  // was added.
  static std::function<bool(int kind, int definition, int rankFromOne, int level)> addEquipment;
  // Design books of a kind; false when none were added.
  static std::function<bool(int kind, int count)> addBooks;
  // A chest of `pulls` pulls shown and granted (box types: Silver 0, Metal 1, Super 2,
  // ChestDaily 3); false when none was opened.
  static std::function<bool(int boxType, int pulls, bool isDailyShop)> openSupplyBox;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};
