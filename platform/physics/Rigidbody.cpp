/*
 * Passes an object's velocity and kinematic state to the physics world through the one collider
 * that carries its body. Primary() finds that collider for both velocity calls; while it is
 * missing, or its body is not dynamic, the velocity waits in pendingVelocity_. The remaining
 * methods ask the physics system to refresh the object.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {

Collider* Rigidbody::Primary() const {
  auto carries = [this](const Collider& c) {
    return c.primary_ && c.body() != kNoBody && c.IsActiveAndEnabled() && &c.gameObject() == &gameObject();
  };
  // Only one collider of an object is primary at a time, so one that still is needs no search.
  if (Collider* c = primaryCache_.Get(); c && carries(*c)) return c;
  for (Collider* c : gameObject().GetComponents<Collider>())
    if (carries(*c)) {
      primaryCache_ = Ref<Collider>(c);
      return c;
    }
  return nullptr;
}

Vec3 Rigidbody::velocity() const {
  Collider* c = Primary();
  auto* s = Engine::Current().GetSystem<PhysicsSystem>();
  if (!c || !s || c->built_.kind != BodyKind::Dynamic) return hasPendingVelocity_ ? pendingVelocity_ : Vec3{};
  return s->world().GetVelocity(c->body());
}

void Rigidbody::SetVelocity(Vec3 v) {
  Collider* c = Primary();
  auto* s = Engine::Current().GetSystem<PhysicsSystem>();
  if (c && s && c->built_.kind == BodyKind::Dynamic) {
    hasPendingVelocity_ = false;
    if (c->body() == restingBody_ && v == restingVelocity_) return;
    s->world().SetVelocity(c->body(), v);
    // Only a trigger without gravity keeps the velocity it was given. For other bodies
    // restingBody_ is cleared, so the next call writes to the world even when the value is equal.
    const bool keeps = c->built_.isTrigger && !c->built_.useGravity;
    restingBody_ = keeps ? c->body() : kNoBody;
    restingVelocity_ = v;
    return;
  }
  // Forgetting the resting body makes the next set on a dynamic body reach the world, even with an
  // unchanged velocity.
  restingBody_ = kNoBody;
  pendingVelocity_ = v;
  hasPendingVelocity_ = true;
}

void Rigidbody::SetKinematic(bool kinematic) {
  isKinematic = kinematic;
  if (auto* s = Engine::Current().GetSystem<PhysicsSystem>()) s->RefreshObject(gameObject());
}

void Rigidbody::OnActivated() {
  if (auto* s = Engine::Current().GetSystem<PhysicsSystem>()) s->RefreshObject(gameObject());
}

void Rigidbody::OnDeactivated() {
  if (gameObject().IsDestroyPending()) return;
  if (auto* s = Engine::Current().GetSystem<PhysicsSystem>()) s->RefreshObject(gameObject());
}

}  // namespace engine

using engine::Rigidbody;
ENGINE_REGISTER_COMPONENT(Rigidbody)
