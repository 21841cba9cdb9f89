/*
 * Describes a capsule in world units from its local fields and the object's scale, with y standing
 * in for a direction outside 0 to 2.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"

namespace engine {

Vec3 CapsuleCollider::Axis() const {
  switch (direction) {
    case 0: return Vec3::Right();
    case 2: return Vec3::Forward();
    default: return Vec3::Up();
  }
}

void CapsuleCollider::FillShape(BodyDesc& desc, Vec3 scale) const {
  int axis = direction;
  if (axis < 0 || axis > 2) {
    Log::Warning("CapsuleCollider on " + gameObject().name() + ": bad direction " +
                 std::to_string(direction) + ", using 1 (y)");
    axis = 1;
  }
  const float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  desc.shape = ShapeKind::Capsule;
  desc.axis = static_cast<CapsuleAxis>(axis);
  // The indices wrap to the two axes across the capsule, and the larger scale wins: direction 1,
  // radius 0.5 and scale (2, 1, 3) give 1.5.
  desc.radius = radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  desc.height = height * s[axis];
  desc.center = Vec3::Scale(center, scale);
}

}  // namespace engine

using engine::CapsuleCollider;
ENGINE_REGISTER_COMPONENT(CapsuleCollider)
