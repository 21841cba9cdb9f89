#include "events/EventsLinks.h"

std::function<int(int)> EventsLinks::equippedCopy;
std::function<bool(int, int, int, int)> EventsLinks::addEquipment;
std::function<bool(int, int)> EventsLinks::addBooks;
std::function<bool(int, int, bool)> EventsLinks::openSupplyBox;

void EventsLinks::Reset() {
  equippedCopy = [](int) { return 0; };
  addEquipment = [](int, int, int, int) { return false; };
  addBooks = [](int, int) { return false; };
  openSupplyBox = [](int, int, bool) { return false; };
}

namespace {
// Runs Reset during static initialisation. It must stay below the four links, which are
// constructed in the order written; calling an empty std::function would throw.
const bool linksReady [[maybe_unused]] = (EventsLinks::Reset(), true);
}
