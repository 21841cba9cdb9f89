// What the heroine asks of neighbours that are not part of the battle core yet: the pickups and
// the escort. Each neighbour installs its function when it exists; the stand-ins do nothing.
#pragma once

#include <functional>

struct HeroineLinks {
  // PlayerItemPicker: empties the run's pickup list.
  static std::function<void()> clearPickups;
  // HotGirl: the companion's health and maximum, and her walk to the next door.
  static std::function<void(float)> setCompanionHealth;
  static std::function<void()> sendCompanionToGate;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};
