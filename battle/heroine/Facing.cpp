/*
 * Stateless helpers that treat yaw 0 as +z and yaw 90 as +x.
 */
#include "battle/heroine/Facing.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace Facing {

engine::Vec3 DirFromAngle(const engine::Transform& t, float degrees, bool isGlobal) {
  // With a yaw of 30, a local 60 becomes 90, which gives (1, 0, 0).
  if (!isGlobal) degrees += t.eulerAngles().y;
  const float a = degrees * 3.14159265358979f / 180.0f;
  return {std::sin(a), 0, std::cos(a)};
}

void TurnTowards(engine::Transform& t, engine::Vec3 target, float turnSpeed) {
  const engine::Vec3 to = target - t.position();
  // A target at the object's own position gives no direction to look in.
  if (to.SqrMagnitude() < 1e-10f) return;
  const float f = std::min(1.0f, engine::Time::deltaTime() * turnSpeed);
  const engine::Quat r = engine::Quat::Slerp(t.rotation(), engine::Quat::LookRotation(to), f);
  // Dropping pitch and roll keeps the object upright when the target is higher or lower.
  t.SetRotation(engine::Quat::Euler(0, r.EulerAngles().y, 0));
}

}  // namespace Facing
