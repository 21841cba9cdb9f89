#include "battle/pickups/PickupLinks.h"

#include "battle/results/InfoInfinityPopup.h"

std::function<bool(int, int, int)> PickupLinks::showPickedItem;

void PickupLinks::Reset() {
  showPickedItem = [](int type, int id, int rank) { return InfoInfinityPopup::ShowPicked(type, id, rank); };
}

namespace {
const bool linksReady [[maybe_unused]] = (PickupLinks::Reset(), true);
}
