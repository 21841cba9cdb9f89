/*
 * Forwards component calls to the NavigationSystem's crowd under the id in id_. Without an id or a
 * crowd, the getters return false, zero or Invalid, while SetPath and Warp first ask the system to
 * place an agent that has no id. Activation hands the agent to the system, deactivation only
 * disables it in the crowd, and destruction removes it from the system.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/engine/Engine.h"
#include "platform/nav/NavigationSystem.h"

namespace engine {

namespace {
NavCrowd* CrowdOf(AgentId id) {
  if (id == kInvalidAgent) return nullptr;
  auto* nav = Engine::Current().GetSystem<NavigationSystem>();
  return nav ? nav->crowd() : nullptr;
}
}  // namespace

// A path with nothing in it is one the crowd plans itself.
bool NavMeshAgent::SetDestination(Vec3 target) { return SetPath(target, NavPath{}); }

bool NavMeshAgent::SetPath(Vec3 target, const NavPath& path) {
  if (!IsActiveAndEnabled()) return false;
  NavigationSystem& nav = NavigationSystem::Get();
  NavCrowd* crowd = nav.crowd();
  if (!crowd) return false;
  if (id_ == kInvalidAgent) nav.Place(*this);
  // Place reports through id_, so it is tested again.
  if (id_ == kInvalidAgent) return false;
  // Stored before the crowd answers, so destination() gives this target even if the crowd refuses
  // it.
  destination_ = target;
  return crowd->SetPath(id_, target, path);
}

bool NavMeshAgent::CalculatePath(Vec3 target, NavPath& path) const {
  path = {};
  auto* nav = Engine::Current().GetSystem<NavigationSystem>();
  NavMesh* mesh = nav ? nav->mesh() : nullptr;
  if (!mesh) return false;
  path = mesh->FindPath(transform().position(), target);
  // A Partial path counts as success. The agent needs neither an id nor to be active.
  return path.status != NavPathStatus::Invalid;
}

bool NavMeshAgent::Warp(Vec3 position) {
  NavigationSystem& nav = NavigationSystem::Get();
  NavCrowd* crowd = nav.crowd();
  if (crowd && id_ == kInvalidAgent) nav.Place(*this);
  // With no usable crowd agent the transform still moves, unsnapped, and the result is false; when
  // the crowd itself refuses the point, the transform stays put.
  if (!crowd || !IsActiveAndEnabled() || id_ == kInvalidAgent) {
    transform().SetPosition(position);
    return false;
  }
  if (!crowd->Warp(id_, position)) return false;
  // Reads back the snapped position, so written_ and the transform agree.
  written_ = crowd->Position(id_);
  transform().SetPosition(written_);
  return true;
}

void NavMeshAgent::ResetPath() {
  if (NavCrowd* crowd = CrowdOf(id_)) crowd->ResetPath(id_);
}

bool NavMeshAgent::hasPath() const {
  NavCrowd* crowd = CrowdOf(id_);
  return crowd && crowd->HasPath(id_);
}

float NavMeshAgent::remainingDistance() const {
  NavCrowd* crowd = CrowdOf(id_);
  return crowd ? crowd->RemainingDistance(id_) : 0.0f;
}

NavPathStatus NavMeshAgent::pathStatus() const {
  NavCrowd* crowd = CrowdOf(id_);
  return crowd ? crowd->PathStatus(id_) : NavPathStatus::Invalid;
}

Vec3 NavMeshAgent::velocity() const {
  NavCrowd* crowd = CrowdOf(id_);
  // OnDeactivated leaves id_ set, so activity is checked separately.
  return crowd && IsActiveAndEnabled() ? crowd->Velocity(id_) : Vec3{};
}

Vec3 NavMeshAgent::desiredVelocity() const {
  NavCrowd* crowd = CrowdOf(id_);
  return crowd && IsActiveAndEnabled() ? crowd->DesiredVelocity(id_) : Vec3{};
}

void NavMeshAgent::OnActivated() { NavigationSystem::Get().AddAgent(*this); }

void NavMeshAgent::OnDeactivated() {
  if (NavCrowd* crowd = CrowdOf(id_)) crowd->SetEnabled(id_, false);
}

void NavMeshAgent::OnDestroyed() {
  if (registered_)
    if (auto* nav = Engine::Current().GetSystem<NavigationSystem>()) nav->RemoveAgent(*this);
}

}  // namespace engine

using engine::NavMeshAgent;
ENGINE_REGISTER_COMPONENT(NavMeshAgent)
