/*
 * Plays the button click through the sound manager, and does nothing when there is none.
 */
#include "home/HomeUi.h"

#include "services/SoundManager.h"

namespace home_ui {

void Click() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayGameButton();
}

void Click(const std::string& where) {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayGameButton(where);
}

}  // namespace home_ui
