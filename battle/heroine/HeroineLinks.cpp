/*
 * Holds the shared link functions and fills them with no-ops at start-up.
 */
#include "battle/heroine/HeroineLinks.h"

std::function<void()> HeroineLinks::clearPickups;
std::function<void(float)> HeroineLinks::setCompanionHealth;
std::function<void()> HeroineLinks::sendCompanionToGate;

void HeroineLinks::Reset() {
  clearPickups = [] {};
  setCompanionHealth = [](float) {};
  sendCompanionToGate = [] {};
}

namespace {
// Runs after the functions above are constructed, because initialisation follows file order;
// calling an empty std::function would throw.
const bool linksReady [[maybe_unused]] = (HeroineLinks::Reset(), true);
}
