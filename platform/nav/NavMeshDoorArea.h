// A box of walkable ground that a door switches: open, agents walk through it; closed, paths
// stop at it (they become partial). The box only marks ground the level already has.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

class NavMeshDoorArea : public Component {
 public:
  Vec3 center;            // local offset of the box
  Vec3 size{3, 2, 1};     // local extent (scaled with the object)
  bool isOpen = true;     // the state when the mesh is built

  static void Describe(Fields<NavMeshDoorArea>& f) {
    f("center", &NavMeshDoorArea::center);
    f("size", &NavMeshDoorArea::size);
    f("isOpen", &NavMeshDoorArea::isOpen);
  }

  void SetOpen(bool open);
  // The mesh's id for this area; 0 until a mesh was built with it.
  int doorId() const { return doorId_; }

 private:
  friend class NavMeshSurface;
  int doorId_ = 0;
};

}  // namespace engine
