// Base of the controls (button, toggle, slider): whether it takes input, and the tint its target
// graphic shows while pressed or disabled. A control also counts as not interactable while a
// canvas group above it says so.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable = true;
  // The graphic tinted by state; the first graphic of the object when none is set.
  Ref<Graphic> targetGraphic;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  template <class S>
  static void Describe(Fields<S>& f) {
    f("interactable", &Selectable::interactable)("targetGraphic", &Selectable::targetGraphic)(
        "pressedColor", &Selectable::pressedColor)("disabledColor", &Selectable::disabledColor);
  }

  bool IsInteractable() const;
  void SetInteractable(bool on) {
    interactable = on;
    UpdateTint();
  }
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnActivated() override;
  void OnDeactivated() override;
  void LateTick() override;

 protected:
  Graphic* Target() const;
  void UpdateTint();

 private:
  bool pressed_ = false;
};

}  // namespace engine
