/*
 * Moves an upright capsule by letting the physics world sweep its body, then writing the result
 * back to the transform. The synced pose carries over between moves, so that a transform changed
 * elsewhere is handed to the world before the next sweep.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {

namespace {
constexpr float kGroundedTolerance = 0.02f;
}

void CharacterController::FillShape(BodyDesc& desc, Vec3 scale) const {
  const float horizontal = std::max(std::fabs(scale.x), std::fabs(scale.z));
  desc.shape = ShapeKind::Capsule;
  desc.axis = CapsuleAxis::Y;
  desc.radius = radius * horizontal;
  desc.height = height * std::fabs(scale.y);
  desc.center = Vec3::Scale(center, scale);
}

Vec3 CharacterController::Move(Vec3 displacement) {
  if (!IsActiveAndEnabled() || body_ == kNoBody) return {};
  PhysicsSystem& system = PhysicsSystem::Get();
  PhysicsWorld& world = system.world();
  Transform& t = transform();
  Vec3 start = t.position();
  Quat rotation = t.rotation();
  // Whatever moved the object since the last sync is a placement the sweep starts from.
  if (!(start == syncedPosition_) || !(rotation == syncedRotation_)) {
    world.SetPose(body_, start, rotation);
    syncedRotation_ = rotation;
  }
  Vec3 moved = world.MoveCharacter(body_, displacement);
  Vec3 end = start + moved;
  t.SetPosition(end);
  // Recorded so that the next Move does not take this result for an outside placement.
  syncedPosition_ = end;
  float dt = Engine::Current().deltaTime();
  // A zero time step gives zero velocity instead of a division by zero.
  velocity_ = dt > 0 ? moved / dt : Vec3{};
  return moved;
}

bool CharacterController::isGrounded() const {
  if (!IsActiveAndEnabled() || !PhysicsSystem::Get().groundCollider()) return false;
  const Transform& t = transform();
  // With center y 1, height 2 and scale 1, an object at y 0 has its bottom at 0 and is grounded;
  // at y 0.05 it is not.
  float bottom = t.position().y + center.y * t.lossyScale().y - height * std::fabs(t.lossyScale().y) * 0.5f;
  return bottom <= kGroundedTolerance;
}

}  // namespace engine

using engine::CharacterController;
ENGINE_REGISTER_COMPONENT(CharacterController)
