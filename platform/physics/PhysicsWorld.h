// The collision world under the engine's colliders, rigid bodies and character controller.
// Bodies are plain ids; queries and contact events speak in ids and the caller's user data.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// Ids are never reused within a world, so a stale id can only miss, never hit another body.
using BodyId = uint32_t;
constexpr BodyId kNoBody = 0;

enum class ShapeKind { Box, Sphere, Capsule };
enum class CapsuleAxis { X, Y, Z };
enum class BodyKind { Static, Kinematic, Dynamic };

struct BodyDesc {
  ShapeKind shape = ShapeKind::Box;
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  float radius = 0.5f;                  // sphere and capsule
  float height = 2.0f;                  // capsule: full height, caps included
  CapsuleAxis axis = CapsuleAxis::Y;
  Vec3 center;                          // shape offset in the body's own frame
  Vec3 position;
  Quat rotation;
  uint64_t userData = 0;
  bool isTrigger = false;  // reports overlaps, never pushes or blocks anything
  int layer = 0;           // 0..31
  BodyKind kind = BodyKind::Static;
  float mass = 1.0f;       // used while the body is dynamic
  bool useGravity = true;
  // Bodies sharing a non-zero group (the shapes of one object) never touch or block each other.
  uint64_t group = 0;
};

struct Pose {
  Vec3 position;
  Quat rotation;
};

struct RayHit {
  BodyId body = kNoBody;
  uint64_t userData = 0;
  Vec3 point;
  Vec3 normal;
  float distance = 0;  // along the ray; for sphere sweeps, how far the centre travelled
};

struct OverlapHit {
  BodyId body = kNoBody;
  uint64_t userData = 0;
};

enum class ContactKind { Enter, Stay, Exit };

struct ContactEvent {
  BodyId a = kNoBody;  // a < b
  BodyId b = kNoBody;
  ContactKind kind = ContactKind::Enter;
  bool isTrigger = false;  // at least one of the two is a trigger
};

class PhysicsWorld {
 public:

  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Bad sizes, masses or layers are logged and replaced by usable values.
  BodyId Create(const BodyDesc& desc);
  // Pairs the body was touching get one Exit in the next step's events.
  void Destroy(BodyId id);

  Pose GetPose(BodyId id) const;
  void SetPose(BodyId id, Vec3 position, Quat rotation);
  // Dynamic bodies only; a kinematic body's velocity follows from how it was moved.
  Vec3 GetVelocity(BodyId id) const;
  void SetVelocity(BodyId id, Vec3 velocity);
  uint64_t GetUserData(BodyId id) const;
  // Switches between kinematic and dynamic in place; velocities are cleared.
  void SetKinematic(BodyId id, bool kinematic);
  // A disabled body is out of the world: no queries, no contacts (its pairs get Exit).
  void SetEnabled(BodyId id, bool enabled);
  void SetLayer(BodyId id, int layer);

  // Symmetric; every pair of layers collides by default. Queries ignore it and use their mask.
  void SetLayerCollision(int a, int b, bool collide);

  // `direction` need not be normalised. Triggers are skipped unless `hitTriggers`.
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                uint32_t layerMask = kAllLayers, bool hitTriggers = false) const;
  // Sorted by distance.
  std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                 uint32_t layerMask = kAllLayers, bool hitTriggers = false) const;
  // Shapes that really overlap (touching counts), not bounding boxes; sorted by body id.
  std::vector<OverlapHit> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                        bool hitTriggers = false) const;
  // p0 and p1 are the centres of the two caps.
  std::vector<OverlapHit> OverlapCapsule(Vec3 p0, Vec3 p1, float radius,
                                         uint32_t layerMask = kAllLayers,
                                         bool hitTriggers = false) const;
  // Nearest solid hit of a moving sphere; bodies it starts inside are hit only if it moves
  // further in.
  std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                   uint32_t layerMask = kAllLayers) const;
  std::optional<RayHit> SweepSphere(Vec3 from, Vec3 to, float radius,
                                    uint32_t layerMask = kAllLayers) const;

  // Every body the body's own shape would meet moving from `from` to where it now is, that its
  // layer collides with (triggers included, its group left out); sorted by distance. Fast
  // bodies use it so that a step's motion cannot carry them through a thin wall or a trigger.
  std::vector<RayHit> SweepBody(BodyId id, Vec3 from) const;

  // Moves the body horizontally, sliding along static and kinematic solids its layer collides
  // with; its height stays as it is. Returns the displacement actually made.
  Vec3 MoveCharacter(BodyId id, Vec3 displacement);

  // One fixed step of `dt` seconds; afterwards Events() lists this step's contacts, ordered by
  // (a, b).
  void Step(float dt);
  const std::vector<ContactEvent>& Events() const;

  // ---- Bullet's own routines over the same bodies, for differential tests of the fast paths ----
  // Every body btCollisionWorld::rayTest (with its GJK convex cast) meets, filtered like
  // RaycastAll, sorted by distance. Bullet meets shapes to within about a centimetre.
  std::vector<RayHit> ReferenceRaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                          uint32_t layerMask = kAllLayers, bool hitTriggers = false) const;
  // The pairs that could report contacts (layers, groups, kinds) whose closest points
  // btCollisionWorld::contactPairTest finds within the touching limit of Events() (0 for
  // triggers, the contact offset for solids) plus `margin`, (a, b) with a < b, sorted, with the
  // distance of each pair's deepest point.
  struct ReferencePair {
    BodyId a = kNoBody, b = kNoBody;
    float distance = 0;
    bool isTrigger = false;
  };
  std::vector<ReferencePair> ReferenceTouching(float margin) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
