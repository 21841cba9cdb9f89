/*
 * Keeps the link callable by installing a no-op during static initialisation.
 */
#include "battle/results/ResultLinks.h"

std::function<void()> ResultLinks::directToUpgrade;

void ResultLinks::Reset() { directToUpgrade = [] {}; }

namespace {
const bool linksReady [[maybe_unused]] = (ResultLinks::Reset(), true);
}
