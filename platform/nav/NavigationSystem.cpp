/*
 * Owns the current mesh and the crowd that walks on it, and keeps agent transforms in step with
 * that crowd. A requested build waits until the mesh is next asked for or a frame or fixed step
 * begins. Each fixed step first sends outside changes to the crowd, then advances it, then copies
 * positions and headings back. Agents are held as raw pointers and stay listed while no mesh
 * exists, so that a later build can place them.
 */
#include "platform/nav/NavigationSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshDoorArea.h"
#include "platform/nav/NavMeshSurface.h"

namespace engine {

namespace {
constexpr int kMaxAgents = 512;
// A transform further than this from where the crowd put it was moved by someone else.
constexpr float kWarpThreshold = 1e-3f;

}  // namespace

NavigationSystem::NavigationSystem() = default;

NavigationSystem::~NavigationSystem() {
  // Agents may outlive the system, so they must not keep an id from a crowd that is gone.
  for (NavMeshAgent* a : agents_) a->id_ = kInvalidAgent, a->registered_ = false;
  crowd_.reset();
  mesh_.reset();
}

NavigationSystem& NavigationSystem::Get() { return Engine::Current().GetOrAddSystem<NavigationSystem>(); }

NavMesh* NavigationSystem::mesh() {
  if (NavMeshSurface* s = pending_.Get()) {
    // Cleared before building, so a failed build is not tried again on every call.
    pending_.Reset();
    Build(*s);
  }
  return mesh_.get();
}

NavCrowd* NavigationSystem::crowd() {
  mesh();
  return crowd_.get();
}

void NavigationSystem::RequestBuild(NavMeshSurface& surface) { pending_ = Ref<NavMeshSurface>(&surface); }

bool NavigationSystem::Build(NavMeshSurface& surface) {
  NavMeshBuilder builder(surface.BuildSettings());
  NavBuildResult result = builder.Build(surface.CollectGeometry());
  // Returning here leaves the previous mesh and crowd in use.
  if (!result) {
    Log::Error("NavMeshSurface on " + surface.gameObject().name() + ": build failed: " + result.error);
    return false;
  }
  // Agents belong to the old crowd; they are placed again on the new mesh.
  for (NavMeshAgent* a : agents_) a->id_ = kInvalidAgent;
  // The crowd was constructed on *mesh_, so it goes before the mesh is replaced.
  crowd_.reset();
  mesh_ = std::move(result.mesh);
  // Doors in a new mesh start open; this brings them to the state their components hold.
  for (NavMeshDoorArea* d : FindObjectsOfType<NavMeshDoorArea>(true))
    if (d->doorId() != 0) mesh_->SetDoorOpen(d->doorId(), d->isOpen);
  NavCrowdSettings cs;
  cs.maxAgents = kMaxAgents;
  cs.maxAgentRadius = std::max(1.0f, surface.agentRadius);
  cs.obstacleAvoidance = surface.obstacleAvoidance;
  crowd_ = std::make_unique<NavCrowd>(*mesh_, cs);
  builtFrom_ = Ref<NavMeshSurface>(&surface);
  for (NavMeshAgent* a : agents_) Place(*a);
  return true;
}

void NavigationSystem::AddAgent(NavMeshAgent& a) {
  if (!a.registered_) {
    agents_.push_back(&a);
    a.registered_ = true;
  }
  // An agent that still has its id is switched on again in the crowd rather than added a second
  // time.
  if (a.id_ != kInvalidAgent && crowd_) {
    if (!crowd_->SetEnabled(a.id_, true, a.transform().position()))
      Log::Warning("NavMeshAgent on " + a.gameObject().name() + ": enabled off the navigation mesh");
    a.written_ = crowd_->Position(a.id_);
    a.transform().SetPosition(a.written_);
    return;
  }
  // While the first build is still pending there is no crowd, so Place does nothing and FixedStep
  // tries again later.
  if (mesh_ || pending_) Place(a);
}

void NavigationSystem::Place(NavMeshAgent& a) {
  if (!crowd_ || !a.IsActiveAndEnabled() || a.id_ != kInvalidAgent) return;
  Vec3 p = a.transform().position();
  a.id_ = crowd_->AddAgent(p, a.radius, a.speed, a.acceleration, a.stoppingDistance);
  if (a.id_ == kInvalidAgent) {
    Log::Warning("NavMeshAgent on " + a.gameObject().name() + ": not on the navigation mesh");
    return;
  }
  a.appliedSpeed_ = a.speed;
  a.appliedStopping_ = a.stoppingDistance;
  a.written_ = crowd_->Position(a.id_);
  a.transform().SetPosition(a.written_);
}

void NavigationSystem::RemoveAgent(NavMeshAgent& a) {
  if (a.id_ != kInvalidAgent && crowd_) crowd_->RemoveAgent(a.id_);
  a.id_ = kInvalidAgent;
  // The pointer has to leave the list, since the loops over agents_ use every entry without a
  // check.
  auto it = std::find(agents_.begin(), agents_.end(), &a);
  if (it != agents_.end()) agents_.erase(it);
  a.registered_ = false;
}

void NavigationSystem::BeginFrame() {
  if (pending_) mesh();
}

void NavigationSystem::FixedStep(float dt) {
  if (pending_) mesh();
  if (!crowd_) return;
  for (NavMeshAgent* a : agents_) {
    if (!a->IsActiveAndEnabled()) continue;
    if (a->id_ == kInvalidAgent) {
      Place(*a);
      if (a->id_ == kInvalidAgent) continue;
    }
    Vec3 p = a->transform().position();
    // Squared lengths avoid a root. A shift of 0.002 units is taken as a move from outside and
    // warps the agent; 0.0005 is ignored, and the crowd's position overwrites it after the update.
    if ((p - a->written_).SqrMagnitude() > kWarpThreshold * kWarpThreshold) {
      crowd_->Warp(a->id_, p);
      a->written_ = crowd_->Position(a->id_);
    }
    // Stopping is expressed as speed 0. The last value sent is remembered, so the crowd is told
    // only about changes.
    float wanted = a->stopped_ ? 0.0f : std::max(0.0f, a->speed);
    if (wanted != a->appliedSpeed_) {
      crowd_->SetSpeed(a->id_, wanted);
      a->appliedSpeed_ = wanted;
    }
    if (a->stoppingDistance != a->appliedStopping_) {
      crowd_->SetStoppingDistance(a->id_, a->stoppingDistance);
      a->appliedStopping_ = a->stoppingDistance;
    }
  }
  crowd_->Update(dt);
  for (NavMeshAgent* a : agents_) {
    if (!a->IsActiveAndEnabled() || a->id_ == kInvalidAgent) continue;
    Transform& t = a->transform();
    a->written_ = crowd_->Position(a->id_);
    t.SetPosition(a->written_);
    if (!a->updateRotation) continue;
    Vec3 h = crowd_->Heading(a->id_);
    // An agent that stands still keeps its rotation, and a heading near zero gives no direction to
    // look in.
    if (h.SqrMagnitude() < 1e-6f || crowd_->Velocity(a->id_).SqrMagnitude() < 1e-6f) continue;
    // Dropping y keeps the agent upright on slopes. The turn is capped per step: an angularSpeed
    // of 120 with dt 0.02 allows 2.4.
    Quat target = Quat::LookRotation({h.x, 0, h.z});
    t.SetRotation(Quat::RotateTowards(t.rotation(), target, a->angularSpeed * dt));
  }
}

void NavigationSystem::OnObjectDestroyed(GameObject& go) {
  // The level that built the mesh is going: its mesh goes with it.
  NavMeshSurface* s = builtFrom_.Get();
  if (s && &s->gameObject() == &go) {
    // The agents lose their ids but stay in the list, ready for the next mesh.
    for (NavMeshAgent* a : agents_) {
      if (a->id_ != kInvalidAgent && crowd_) crowd_->RemoveAgent(a->id_);
      a->id_ = kInvalidAgent;
    }
    crowd_.reset();
    mesh_.reset();
    builtFrom_.Reset();
  }
}

}  // namespace engine
