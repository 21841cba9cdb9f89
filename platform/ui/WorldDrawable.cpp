/*
 * Adds the drawable to the screen's list on activation and removes it on deactivation, doing
 * nothing without a screen.
 */
#include "platform/ui/WorldDrawable.h"

#include "platform/ui/Screen.h"

namespace engine {

void WorldDrawable::OnActivated() { if (Screen* s = Screen::Find()) s->AddDrawable(*this); }

void WorldDrawable::OnDeactivated() {
  if (Screen* s = Screen::Find()) s->RemoveDrawable(*this);
}

}  // namespace engine
