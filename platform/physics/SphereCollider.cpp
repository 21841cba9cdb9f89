/*
 * Describes a sphere to the physics world with the object's scale already applied.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::FillShape(BodyDesc& desc, Vec3 scale) const {
  desc.shape = ShapeKind::Sphere;
  // The largest absolute axis counts: a scale of (1, -3, 2) turns radius 0.5 into 1.5.
  float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  desc.radius = radius * s;
  desc.center = Vec3::Scale(center, scale);
}

}  // namespace engine

using engine::SphereCollider;
ENGINE_REGISTER_COMPONENT(SphereCollider)
