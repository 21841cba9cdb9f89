#include "battle/pickups/PickupLinks.h"

std::function<bool(int, int, int)> PickupLinks::showPickedItem;

void PickupLinks::Reset() {
  showPickedItem = [](int, int, int) { return false; };
}

namespace {
const bool linksReady [[maybe_unused]] = (PickupLinks::Reset(), true);
}
