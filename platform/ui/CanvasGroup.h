// Fades and locks a whole widget subtree at once: its alpha multiplies every graphic below it,
// `interactable` false makes the controls below it ignore input, and `blocksRaycasts` false lets
// the pointer pass through the subtree to whatever lies beneath.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  static void Describe(Fields<CanvasGroup>& f) {
    f("alpha", &CanvasGroup::alpha)("interactable", &CanvasGroup::interactable)("blocksRaycasts",
                                                                                  &CanvasGroup::blocksRaycasts);
  }

  // Whether every enabled group from `go` up to its canvas lets its controls take input.
  static bool AllowsInteraction(const GameObject& go);
};

}  // namespace engine
