/*
 * Enters a collider into the physics system on activation and takes it out on deactivation or
 * destruction. A negative slot means it is not in the system's list, so there is nothing to
 * detach.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody>(); }

void Collider::OnActivated() { PhysicsSystem::Get().Attach(*this); }

void Collider::OnDeactivated() {
  if (slot_ < 0) return;
  if (auto* s = Engine::Current().GetSystem<PhysicsSystem>()) s->Detach(*this, false);
}

void Collider::OnDestroyed() {
  if (slot_ < 0) return;
  if (auto* s = Engine::Current().GetSystem<PhysicsSystem>()) s->Detach(*this, true);
}

}  // namespace engine
