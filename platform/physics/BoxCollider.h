// An oriented box collider.
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  // Full edge lengths in the object's local space.
  Vec3 size{1, 1, 1};

  static void Describe(Fields<BoxCollider>& f) {
    Collider::Describe(f);
    f("size", &BoxCollider::size);
  }

 protected:
  void FillShape(BodyDesc& desc, Vec3 scale) const override;
};

}  // namespace engine
