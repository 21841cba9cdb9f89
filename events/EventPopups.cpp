/*
 * Opens a popup by name, but only one from a fixed list, and sets up the beginner missions once
 * their popup is shown.
 */
#include "events/EventPopups.h"

#include "events/missions/BeginnerMissionPopup.h"
#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"

namespace {
// A popup missing from this list is refused by Open, even if UIHelper could show it.
const char* const kNames[] = {POPUP_NAME::BeginnerMissionPopup, POPUP_NAME::QuestPopup, POPUP_NAME::DailyRewardPopUp,
                              POPUP_NAME::ExpansionGrantPopup, POPUP_NAME::AdventureChestPopup};
}

bool EventPopups::IsEventPopup(const std::string& name) {
  for (const char* known : kNames)
    if (name == known) return true;
  return false;
}

bool EventPopups::Open(const std::string& name) {
  if (!IsEventPopup(name) || !UIHelper::ShowPopUp(name)) return false;
  if (name == POPUP_NAME::BeginnerMissionPopup)
    if (BeginnerMissionPopup* popup = BeginnerMissionPopup::instance()) popup->Setup();
  return true;
}
