/*
 * Finds what the heroine can shoot at. FindTargets overlaps a capsule taken from col with the
 * target layers, keeps detectable enemies that InSight can reach, sorts them by distance and hands
 * the first to the gun and the second to the drones. Results stay in the public fields until the
 * next scan, so readers between scans see the last one.
 */
#include "battle/heroine/PlayerFiewOfView.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/EnemyController.h"
#include "battle/heroine/Facing.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(PlayerFiewOfView)

void PlayerFiewOfView::OnFirstFrame() { ComputeCapsulePoints(); }

void PlayerFiewOfView::ComputeCapsulePoints() {
  pointsReady_ = true;
  if (!col) return;
  const engine::Vec3 axis = col->Axis();
  // The points are the centres of the capsule's round ends, a radius in from each tip: height 10
  // and radius 4 put them 1 either side of the centre. They are kept in local space and computed
  // once; each scan moves them with her transform.
  const float half = col->height * 0.5f - col->radius;
  localPoint0 = col->center - axis * half;
  localPoint1 = col->center + axis * half;
}

bool PlayerFiewOfView::InSight(engine::Vec3 from, const engine::GameObject& target, float distance) const {
  // At practically no distance nothing can stand between, and the division below would have no
  // usable direction.
  if (distance <= 1e-5f) return true;
  // The line runs at chest height: at floor height it would graze the floor and the wall bases.
  const engine::Vec3 lift{0, kSightHeight, 0};
  from = from + lift;
  // The division gives a unit vector only if distance was measured between these same two
  // positions. Both ends are lifted alike, so the lift does not change it.
  const engine::Vec3 dir = (target.transform().position() + lift - from) / distance;
  engine::PhysicsSystem& physics = engine::PhysicsSystem::Get();
  // Most lines of sight cross nothing at all: one ray settles them.
  if (!physics.Raycast(from, dir, distance, obstacleMask)) return true;
  const engine::Collider* ground = physics.groundCollider();
  // Something was hit, so every hit is looked at: the first may be one that does not count, with a
  // real wall behind it.
  for (const engine::PhysicsHit& hit : physics.RaycastAll(from, dir, distance, obstacleMask)) {
    if (!hit.collider || hit.collider == ground) continue;
    const engine::GameObject& go = hit.collider->gameObject();
    // Levels may keep enemies and the floor on the obstacle layers: the ray runs along the floor
    // and ends inside the target, and neither she nor the target hides the target.
    if (&go == &target || &go == &gameObject() || go.transform().IsChildOf(transform())) continue;
    return false;
  }
  return true;
}

void PlayerFiewOfView::FindTargets() {
  // A scan may come before OnFirstFrame has run.
  if (!pointsReady_) ComputeCapsulePoints();
  visibleTargets.clear();
  // Emptied first so that no early return leaves an old target behind. droneTarget and
  // distantToTarget are not reset, so read them only while the detected flags are set.
  currentTarget = {};
  if (!col) {
    enemyDetected = droneDetected = false;
    return;
  }
  const engine::Transform& self = transform();
  const engine::Vec3 origin = self.position();
  const engine::Vec3 p0 = self.TransformPoint(localPoint0);
  const engine::Vec3 p1 = self.TransformPoint(localPoint1);
  std::vector<std::pair<float, engine::GameObject*>> seen;
  for (engine::Collider* c : engine::PhysicsSystem::Get().OverlapCapsule(p0, p1, col->radius, targetMask)) {
    engine::GameObject& go = c->gameObject();
    auto* enemy = go.GetComponent<EnemyController>();
    if (!enemy || !enemy->isCanPlayerDetect) continue;
    // An enemy with several colliders comes up once for each. Listed twice, it would also be its
    // own second nearest and draw the drones to the gun's target.
    if (std::any_of(seen.begin(), seen.end(), [&](const auto& s) { return s.second == &go; })) continue;
    const float s = engine::Vec3::Distance(origin, go.transform().position());
    if (InSight(origin, go, s)) seen.emplace_back(s, &go);
  }
  std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& s : seen) visibleTargets.emplace_back(s.second);
  if (seen.empty()) {
    enemyDetected = droneDetected = false;
    return;
  }
  enemyDetected = droneDetected = true;
  currentTarget = visibleTargets.front();
  distantToTarget = seen.front().first;
  // Enemies at 3, 5 and 8: the gun gets the one at 3, the drones the one at 5. With a single enemy
  // both share it.
  droneTarget = visibleTargets.size() >= 2 ? visibleTargets[1] : visibleTargets.front();
}

void PlayerFiewOfView::FaceToTarget() {
  if (currentTarget) Facing::TurnTowards(transform(), currentTarget->transform().position(), turnSpeed);
}

engine::Vec3 PlayerFiewOfView::DirFromAngle(float degrees, bool isGlobal) const {
  return Facing::DirFromAngle(transform(), degrees, isGlobal);
}
