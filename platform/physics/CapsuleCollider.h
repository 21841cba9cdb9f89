// A capsule collider along one local axis (direction 0 = x, 1 = y, 2 = z); height includes the
// two caps.
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  static void Describe(Fields<CapsuleCollider>& f) {
    Collider::Describe(f);
    f("radius", &CapsuleCollider::radius);
    f("height", &CapsuleCollider::height);
    f("direction", &CapsuleCollider::direction);
  }

  // The local unit vector of `direction` (y for a bad value).
  Vec3 Axis() const;

 protected:
  void FillShape(BodyDesc& desc, Vec3 scale) const override;
};

}  // namespace engine
