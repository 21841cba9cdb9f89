// Base of the shapes an object can carry for contacts and queries. A collider is a body in the
// PhysicsSystem's world while it is active and enabled; it follows its transform, and a
// Rigidbody on the same object makes it simulated or kinematic.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
 public:
  // Shape offset in the object's local space (scaled with it).
  Vec3 center;
  // Reports overlaps (OnTrigger*) and never blocks; may be switched at run time.
  bool isTrigger = false;

  template <class S>
  static void Describe(Fields<S>& f) {
    f("center", &S::center);
    f("isTrigger", &S::isTrigger);
  }

  // The Rigidbody of the same object, if any.
  Rigidbody* attachedRigidbody() const;
  // The world's body while the collider is in the world; kNoBody otherwise.
  BodyId body() const { return body_; }
  // What that body was last built from: shape in world units, kind, layer, group, trigger.
  const BodyDesc& builtBody() const { return built_; }

  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;

 protected:
  // The shape in world units for an object of this scale; the world pose comes from the transform.
  virtual void FillShape(BodyDesc& desc, Vec3 scale) const = 0;
  // A character controller's body is moved by sweeps, never simulated.
  virtual bool IsController() const { return false; }

 private:
  friend class PhysicsSystem;
  friend class Rigidbody;
  friend class CharacterController;
  BodyId body_ = kNoBody;
  int slot_ = -1;          // index in the system's collider list
  BodyDesc built_;         // what the body was made from, to see run-time changes
  Vec3 syncedPosition_;    // the pose last handed to or read from the world
  Quat syncedRotation_;
  Vec3 lastStepPosition_;  // where the body ended the previous step, for sweeps
  bool primary_ = false;   // the collider that carries its object's Rigidbody simulation
};

}  // namespace engine
