// The turning shared by the target finders: a direction on the ground from a yaw, and a turn of
// an object about its vertical axis towards a point.
#pragma once

#include "platform/engine/Math.h"

namespace engine {
class Transform;
}

namespace Facing {

// (sin a, 0, cos a); a is the object's yaw plus `degrees` unless `isGlobal`.
engine::Vec3 DirFromAngle(const engine::Transform& t, float degrees, bool isGlobal);
// Turns `t` towards `target` by the fraction frame time × `turnSpeed` (at most all the way),
// keeping only the yaw.
void TurnTowards(engine::Transform& t, engine::Vec3 target, float turnSpeed);

}  // namespace Facing
