// The popups of the missions, quests, calendar, grant track and adventure by name, opened as the
// battle tab's buttons open them (with the set-up a popup needs after its creation).
#pragma once

#include <string>

struct EventPopups {
  static bool IsEventPopup(const std::string& name);
  // False when the popup could not be opened (no "Popups" object, no such popup).
  static bool Open(const std::string& name);
};
