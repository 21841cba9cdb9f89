// What a pickup asks of the picked-item popup, which the run's popups provide: opening it for an
// item (kind, definition, rank). The stand-in answers that no popup opened, so the pickup gives
// the run its time back at once instead of leaving it frozen.
#pragma once

#include <functional>

struct PickupLinks {
  static std::function<bool(int type, int id, int rank)> showPickedItem;
  static void Reset();
};
