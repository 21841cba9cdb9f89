// An upright capsule moved by displacements that slide along walls, obstacles and closed door
// leaves instead of passing through them. Its height stays where it is: walking is horizontal.
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;

  static void Describe(Fields<CharacterController>& f) {
    Collider::Describe(f);
    f("radius", &CharacterController::radius);
    f("height", &CharacterController::height);
  }

  // Moves the object by the horizontal part of `displacement`, stopping at and sliding along
  // solids; returns the displacement made. Inactive, it does nothing.
  Vec3 Move(Vec3 displacement);
  // The capsule's bottom is at or below the ground plane's height (within the skin).
  bool isGrounded() const;
  Vec3 velocity() const { return velocity_; }

 protected:
  void FillShape(BodyDesc& desc, Vec3 scale) const override;
  bool IsController() const override { return true; }

 private:
  Vec3 velocity_;
};

}  // namespace engine
