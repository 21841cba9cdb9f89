// Makes the colliders of its object simulated (gravity, velocity, pushes) or, while kinematic,
// moved only by their transform. The object's first non-controller collider carries the body.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

class Collider;

class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  bool useGravity = true;
  bool isKinematic = false;

  static void Describe(Fields<Rigidbody>& f) {
    f("mass", &Rigidbody::mass);
    f("useGravity", &Rigidbody::useGravity);
    f("isKinematic", &Rigidbody::isKinematic);
  }

  // The simulated velocity; zero while kinematic or without a collider in the world. Setting it
  // on a kinematic body is kept and applied when it becomes simulated.
  Vec3 velocity() const;
  void SetVelocity(Vec3 v);
  // Switching rebuilds nothing: the body changes kind in place at once.
  void SetKinematic(bool kinematic);

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  friend class PhysicsSystem;
  Collider* Primary() const;
  // The collider Primary() found last: bullets set their velocity every step, and searching the
  // object's components each time cost more than the setting.
  mutable Ref<Collider> primaryCache_;
  // The velocity last handed to the world and the body it went to, while nothing can change it
  // there: a trigger without gravity is neither pushed nor pulled, so projectiles that restate
  // their velocity every step reach the world only when it changes. The system forgets it
  // whenever it changes the body's kind or velocity itself.
  BodyId restingBody_ = kNoBody;
  Vec3 restingVelocity_;
  Vec3 pendingVelocity_;
  bool hasPendingVelocity_ = false;
  bool appliedKinematic_ = false;
};

}  // namespace engine
