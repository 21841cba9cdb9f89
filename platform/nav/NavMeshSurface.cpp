/*
 * Translates the scene into plain navigation geometry: colliders chosen by tag or layer become
 * upright ground or obstacle boxes, and door components become numbered door boxes. The navigation
 * system calls back for this geometry and the settings when it builds, either at once or from a
 * request stored on activation.
 */
#include "platform/nav/NavMeshSurface.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshDoorArea.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace engine {

namespace {

// The builder refuses a level with more door ids than it has areas, so extra doors are dropped
// here and the rest of the level still builds.
constexpr int kMaxDoors = 62;
constexpr float kGroundThickness = 0.25f;

bool Contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// The collider as an upright box; round shapes become the box around them.
bool ToBox(const Collider& c, NavBox& out) {
  const Transform& t = c.transform();
  Vec3 s = t.lossyScale();
  // A mirrored object has negative scale, and negative half extents would make the builder reject
  // the box.
  s = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  out.center = t.TransformPoint(c.center);
  out.yawDegrees = t.eulerAngles().y;
  if (auto* b = dynamic_cast<const BoxCollider*>(&c)) {
    out.halfExtents = Vec3::Scale(b->size, s) * 0.5f;
    return true;
  }
  if (auto* sp = dynamic_cast<const SphereCollider*>(&c)) {
    // The largest scale axis is used, so the box encloses the sphere even under uneven scaling.
    float r = sp->radius * std::max({s.x, s.y, s.z});
    out.halfExtents = {r, r, r};
    out.yawDegrees = 0;
    return true;
  }
  if (auto* cap = dynamic_cast<const CapsuleCollider*>(&c)) {
    Vec3 axis = t.TransformDirection(cap->Axis());
    float r = cap->radius * std::max({s.x, s.y, s.z});
    // Half the length of the capsule's straight part, clamped to 0 when the height is less than
    // the diameter. Height 2 and radius 0.5 give 0.5: upright, the half extents are (0.5, 1, 0.5);
    // lying along x, (1, 0.5, 0.5). These follow the world axes, so the yaw is dropped.
    float half = std::max(0.0f, cap->height * 0.5f * std::max({s.x, s.y, s.z}) - r);
    out.halfExtents = {std::fabs(axis.x) * half + r, std::fabs(axis.y) * half + r, std::fabs(axis.z) * half + r};
    out.yawDegrees = 0;
    return true;
  }
  return false;
}

}  // namespace

NavBuildSettings NavMeshSurface::BuildSettings() const {
  NavBuildSettings s;
  s.agentRadius = agentRadius;
  s.agentHeight = agentHeight;
  return s;
}

NavGeometry NavMeshSurface::CollectGeometry() const {
  NavGeometry g;
  if (useGroundPlane) {
    // The slab is centred at -0.25 with a half height of 0.25, which puts its top face at y = 0.
    g.groundBoxes.push_back({{center.x, -kGroundThickness, center.z},
                             {std::fabs(size.x) * 0.5f, kGroundThickness, std::fabs(size.z) * 0.5f}, 0});
  }
  PhysicsSystem* physics = Engine::Current().GetSystem<PhysicsSystem>();
  const Collider* ground = physics ? physics->groundCollider() : nullptr;
  for (Collider* c : FindObjectsOfType<Collider>()) {
    if (c == ground || !c->IsActiveAndEnabled() || c->isTrigger) continue;
    if (dynamic_cast<CharacterController*>(c)) continue;
    GameObject& go = c->gameObject();
    if (go.GetComponent<NavMeshAgent>()) continue;
    if (Rigidbody* rb = go.GetComponent<Rigidbody>(); rb && rb->IsActiveAndEnabled() && !rb->isKinematic) continue;
    // A collider that matches both lists counts as ground.
    bool walkable = Contains(walkableTags, go.tag());
    bool obstacle = Contains(obstacleTags, go.tag()) ||
                    (go.layer() >= 0 && go.layer() < 32 && ((obstacleLayers >> go.layer()) & 1u));
    if (!walkable && !obstacle) continue;
    NavBox box;
    if (!ToBox(*c, box)) continue;
    (walkable ? g.groundBoxes : g.obstacles).push_back(box);
  }
  // Ids are handed out afresh on each call and written to the doors, so they belong to the mesh
  // built from this geometry.
  int nextId = 1;
  for (NavMeshDoorArea* d : FindObjectsOfType<NavMeshDoorArea>(true)) {
    if (nextId > kMaxDoors) {
      Log::Warning("NavMeshDoorArea on " + d->gameObject().name() + ": more than " +
                   std::to_string(kMaxDoors) + " doors, left out");
      // Clears an id left from an earlier build, which could now belong to another door.
      d->doorId_ = 0;
      continue;
    }
    const Transform& t = d->transform();
    Vec3 s = t.lossyScale();
    NavDoorArea area;
    area.id = nextId++;
    area.box.center = t.TransformPoint(d->center);
    area.box.halfExtents = Vec3::Scale(d->size, {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}) * 0.5f;
    area.box.yawDegrees = t.eulerAngles().y;
    d->doorId_ = area.id;
    g.doors.push_back(area);
  }
  return g;
}

bool NavMeshSurface::BuildNavMesh() {
  return NavigationSystem::Get().Build(*this);
}

void NavMeshSurface::OnActivated() {
  // Only stores the request, so objects that activate later can still be part of the geometry.
  if (buildOnLoad) NavigationSystem::Get().RequestBuild(*this);
}

}  // namespace engine

using engine::NavMeshSurface;
ENGINE_REGISTER_COMPONENT(NavMeshSurface)
