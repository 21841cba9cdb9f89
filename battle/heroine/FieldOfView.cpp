/*
 * Rebuilds the target list from scratch on each FindTargets call: a sphere query gathers
 * candidates, then angle and obstacle tests thin them out, and sorting puts the nearest first.
 * FaceToTarget uses the resulting currentTarget, so it follows the latest search. ViewCast is
 * independent of that list.
 */
#include "battle/heroine/FieldOfView.h"

#include <algorithm>

#include "battle/heroine/Facing.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(FieldOfView)

engine::Vec3 FieldOfView::DirFromAngle(float degrees, bool isGlobal) const {
  return Facing::DirFromAngle(transform(), degrees, isGlobal);
}

void FieldOfView::FindTargets() {
  visibleTargets.clear();
  currentTarget = {};
  const engine::Transform& self = transform();
  const engine::Vec3 origin = self.position();
  const engine::Vec3 forward = self.forward();
  engine::PhysicsSystem& physics = engine::PhysicsSystem::Get();
  std::vector<std::pair<float, engine::GameObject*>> seen;
  for (engine::Collider* c : physics.OverlapSphere(origin, viewRadius, targetMask)) {
    engine::GameObject& go = c->gameObject();
    if (&go == &gameObject()) continue;
    const engine::Vec3 to = go.transform().position() - origin;
    const float s = to.Magnitude();
    // viewAngle spans both sides, so 90 accepts less than 45 degrees either way. An object at the
    // origin has no direction and skips both tests.
    if (s > 1e-5f && engine::Vec3::Angle(forward, to) >= viewAngle / 2) continue;
    if (s > 1e-5f && physics.Raycast(origin, to / s, s, obstacleMask)) continue;
    // An object with several colliders is returned once per collider but must be listed once.
    if (std::none_of(seen.begin(), seen.end(), [&](const auto& e) { return e.second == &go; })) seen.emplace_back(s, &go);
  }
  std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& s : seen) visibleTargets.emplace_back(s.second);
  enemyDetected = !seen.empty();
  // distantToTarget keeps its last value when nothing is seen, so read it only while enemyDetected
  // is true.
  if (!enemyDetected) return;
  currentTarget = visibleTargets.front();
  distantToTarget = seen.front().first;
}

ViewCastInfo FieldOfView::ViewCast(float globalAngle) const {
  const engine::Vec3 dir = DirFromAngle(globalAngle, true);
  const engine::Vec3 origin = transform().position();
  if (auto hit = engine::PhysicsSystem::Get().Raycast(origin, dir, viewRadius, obstacleMask))
    return {true, hit->point, hit->distance, globalAngle};
  // A miss reports the ray's far end at full view radius, so the point is usable either way.
  return {false, origin + dir * viewRadius, viewRadius, globalAngle};
}

void FieldOfView::FaceToTarget() {
  if (currentTarget) Facing::TurnTowards(transform(), currentTarget->transform().position(), turnSpeed);
}
