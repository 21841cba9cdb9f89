/*
 * Stores whether a door is open and, once a build has given it an id, passes each change to the
 * current mesh.
 */
#include "platform/nav/NavMeshDoorArea.h"

#include "platform/engine/Engine.h"
#include "platform/nav/NavigationSystem.h"

namespace engine {

void NavMeshDoorArea::SetOpen(bool open) {
  isOpen = open;
  if (doorId_ == 0) return;
  if (auto* nav = Engine::Current().GetSystem<NavigationSystem>())
    if (NavMesh* m = nav->mesh()) m->SetDoorOpen(doorId_, open);
}

}  // namespace engine

using engine::NavMeshDoorArea;
ENGINE_REGISTER_COMPONENT(NavMeshDoorArea)
