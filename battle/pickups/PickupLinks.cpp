/*
 * Sets the default popup hook at static initialisation; linksReady must stay below
 * showPickedItem's definition.
 */
#include "battle/pickups/PickupLinks.h"

#include "battle/results/InfoInfinityPopup.h"

std::function<bool(int, int, int)> PickupLinks::showPickedItem;

void PickupLinks::Reset() {
  showPickedItem = &InfoInfinityPopup::ShowPicked;
}

namespace {
const bool linksReady [[maybe_unused]] = (PickupLinks::Reset(), true);
}
