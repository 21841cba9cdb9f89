/*
 * Decides whether controls may take input by walking up the parents until an enabled group that is
 * not interactable refuses.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
  for (const GameObject* o = &go; o; o = o->Parent()) {
    for (auto* group : o->GetComponents<CanvasGroup>())
      if (group->enabled() && !group->interactable) return false;
  }
  return true;
}

ENGINE_REGISTER_COMPONENT(CanvasGroup)

}  // namespace engine
