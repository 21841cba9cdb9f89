// The physics world of the engine: it makes bodies for active colliders, moves them with their
// transforms, steps the world in every fixed step and hands contacts to the components of both
// objects, and answers ray, overlap and sweep queries in terms of colliders.
//
// Contact rules, per fixed step, after the world step:
//   - Enter when a pair starts touching; also for a pair that already overlapped when one of the
//     two was switched on, re-enabled, re-activated or turned into a trigger.
//   - Stay for every step a pair keeps touching; Exit once when it stops, or when one of the two
//     is switched off (then only the one still active hears of it).
//   - A component whose object a handler deactivates, or whose collider a handler switches off,
//     gets none of the step's remaining events.
//   - A fast body's motion over the step is swept, so it still enters what it passed through.
// Collider events go to every component of the collider's object: OnTrigger* when either of the
// two is a trigger, OnCollision* otherwise.
//
// Drawing: an object whose body the fixed steps move (the simulation, a character controller,
// anything moved in PhysicsTick) is shown, between the steps, at its pose interpolated between
// the last two steps; before the next step it is back where the simulation has it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PoseInterpolation.h"

namespace engine {

class Collider;

struct PhysicsHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

class PhysicsSystem : public EngineSystem {
 public:
  static constexpr uint32_t kAllLayers = PhysicsWorld::kAllLayers;

  PhysicsSystem();
  ~PhysicsSystem() override;

  // The current engine's system, made on first use.
  static PhysicsSystem& Get();

  // ---- queries (bodies are where their transforms put them at the last sync or step) ----
  std::optional<PhysicsHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                    uint32_t layerMask = kAllLayers, bool hitTriggers = false);
  std::vector<PhysicsHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                     uint32_t layerMask = kAllLayers, bool hitTriggers = false);
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                       bool hitTriggers = false);
  // p0 and p1 are the centres of the two end spheres.
  std::vector<Collider*> OverlapCapsule(Vec3 p0, Vec3 p1, float radius,
                                        uint32_t layerMask = kAllLayers, bool hitTriggers = false);
  std::optional<PhysicsHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                       uint32_t layerMask = kAllLayers);

  // Symmetric; every pair of layers collides by default.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);

  // The ground: a solid plane at height 0 with a hidden object of its own (kept across scenes),
  // so contacts with it name a collider. On by default, on layer 0, untagged.
  void SetGroundPlane(bool enabled, int layer = 0, const std::string& tag = "Untagged");
  Collider* groundCollider() const;

  // Moves every collider's body to its transform now (the fixed step does this by itself).
  void SyncTransforms();

  PhysicsWorld& world() { return *world_; }
  Vec3 gravity() const { return {0, -9.81f, 0}; }

  // ---- engine hooks ----
  // Objects the steps move are drawn between their last two poses (see PoseInterpolation).
  void BeforeFixedStep() override;
  void FixedStep(float dt) override;
  void AfterFixedSteps() override;
  void OnObjectDestroyed(GameObject& go) override;
  int Order() const override { return -100; }

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class CharacterController;
  struct Impl;

  void Attach(Collider& c);
  void Detach(Collider& c, bool destroyed);
  // Rebuilds the body when the shape, trigger flag, layer or kind no longer match. With
  // `useLookup`, what the last full refresh found on the object is trusted while it holds.
  void Refresh(Collider& c, bool useLookup = false);
  void RefreshObject(GameObject& go);
  // SyncTransforms, listing the colliders it found in the world in `live` when given.
  void SyncBodies(std::vector<Collider*>* live);
  Collider* ColliderOf(uint64_t userData) const;
  void EnsureGround();

  std::unique_ptr<PhysicsWorld> world_;
  std::unique_ptr<Impl> impl_;
  PoseInterpolation interpolation_;
  bool stepped_ = false;  // a fixed step ran this frame
};

}  // namespace engine
