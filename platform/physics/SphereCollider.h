// A sphere collider; its radius grows with the largest axis of the object's scale.
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  static void Describe(Fields<SphereCollider>& f) {
    Collider::Describe(f);
    f("radius", &SphereCollider::radius);
  }

 protected:
  void FillShape(BodyDesc& desc, Vec3 scale) const override;
};

}  // namespace engine
