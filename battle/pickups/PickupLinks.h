// What a pickup asks of the picked-item popup: opening it for an item (kind, definition, rank).
// By default the run's picked-item popup; when it cannot open (false), the pickup gives the run
// its time back at once instead of leaving it frozen. Tests may put a stand-in here.
#pragma once

#include <functional>

struct PickupLinks {
  static std::function<bool(int type, int id, int rank)> showPickedItem;
  static void Reset();
};
