/*
 * Turns a box's local edge lengths into world half extents; size 2 at scale -3 gives 3, so
 * mirroring never makes one negative.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::FillShape(BodyDesc& desc, Vec3 scale) const {
  desc.shape = ShapeKind::Box;
  desc.halfExtents = {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                      std::fabs(size.z * scale.z) * 0.5f};
  desc.center = Vec3::Scale(center, scale);
}

}  // namespace engine

using engine::BoxCollider;
ENGINE_REGISTER_COMPONENT(BoxCollider)
