// A tappable control: a press and release on it (without dragging away) raises onClick once,
// and only while it is interactable.
#pragma once

#include "platform/engine/Signal.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  Signal<> onClick;

  static void Describe(Fields<Button>& f) { Selectable::Describe(f); }

  void OnPointerClick(PointerEventData& data) override;
  // A tap from code: raises onClick when interactable, as a real tap would.
  void Press();
};

}  // namespace engine
