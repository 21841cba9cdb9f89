/*
 * Flips a boolean on click and switches an optional object on or off to match.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/GameObject.h"

namespace engine {

void Toggle::ShowGraphic() {
  if (GameObject* g = graphic.Get()) g->SetActive(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  // State and graphic are updated before the signal, so a listener reading the toggle sees the new
  // state.
  SetIsOnWithoutNotify(on);
  onValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnFirstFrame() { ShowGraphic(); }

ENGINE_REGISTER_COMPONENT(Toggle)

}  // namespace engine
