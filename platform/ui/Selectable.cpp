#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Selectable::Target() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return gameObject().GetComponent<Graphic>();
}

void Selectable::UpdateTint() {
  Graphic* g = Target();
  if (!g) return;
  if (!IsInteractable()) g->SetStateTint(disabledColor);
  else if (pressed_) g->SetStateTint(pressedColor);
  else g->SetStateTint(Color::White());
}

void Selectable::OnPointerDown(PointerEventData&) {
  pressed_ = IsInteractable();
  UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  UpdateTint();
}

void Selectable::OnActivated() { UpdateTint(); }

void Selectable::OnDeactivated() {
  pressed_ = false;
  UpdateTint();
}

// Interactable can change from outside (a canvas group, a field set directly): keep the look
// in step once per frame.
void Selectable::LateTick() { UpdateTint(); }

}  // namespace engine
