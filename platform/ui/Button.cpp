/*
 * Sends pointer clicks and code presses through one interactability check.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Raise();
}

ENGINE_REGISTER_COMPONENT(Button)

}  // namespace engine
