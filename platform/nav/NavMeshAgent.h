// Walks its object over the level's navigation mesh towards a destination, steered with the
// other agents. Disabled, it stands still and keeps out of the crowd; enabled again, it starts
// from wherever its transform now is. Moving the transform of an enabled agent warps it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavTypes.h"

namespace engine {

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;           // 0 stops it where it is
  float angularSpeed = 120.0f;  // degrees per second the object turns towards its heading
  float acceleration = 8.0f;
  float stoppingDistance = 0.0f;
  float radius = 0.5f;
  bool updateRotation = true;

  static void Describe(Fields<NavMeshAgent>& f) {
    f("speed", &NavMeshAgent::speed);
    f("angularSpeed", &NavMeshAgent::angularSpeed);
    f("acceleration", &NavMeshAgent::acceleration);
    f("stoppingDistance", &NavMeshAgent::stoppingDistance);
    f("radius", &NavMeshAgent::radius);
    f("updateRotation", &NavMeshAgent::updateRotation);
  }

  // False when the agent is inactive, there is no mesh, or the point is off it. A destination
  // behind a closed door is taken: the path is then partial and the agent stops at the door.
  bool SetDestination(Vec3 target);
  // A path from the agent to the target, without walking it; false when none could be made.
  bool CalculatePath(Vec3 target, NavPath& path) const;
  // Walks a path that CalculatePath just gave, without planning it again; falls back to
  // SetDestination(target) when the agent has moved off the path's first polygon since.
  bool SetPath(Vec3 target, const NavPath& path);
  // Moves the agent there at once (snapped to the mesh); false when the point is off the mesh.
  bool Warp(Vec3 position);
  void ResetPath();
  // Holds the agent where it is while keeping its path.
  bool isStopped() const { return stopped_; }
  void SetStopped(bool stopped) { stopped_ = stopped; }

  Vec3 destination() const { return destination_; }
  bool hasPath() const;
  float remainingDistance() const;
  NavPathStatus pathStatus() const;
  Vec3 velocity() const;
  Vec3 desiredVelocity() const;
  bool isOnNavMesh() const { return id_ != kInvalidAgent; }

  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;

 private:
  friend class NavigationSystem;
  AgentId id_ = kInvalidAgent;
  bool registered_ = false;
  bool stopped_ = false;
  float appliedSpeed_ = -1;
  float appliedStopping_ = -1;
  Vec3 destination_;
  Vec3 written_;  // where the crowd last put the transform
};

}  // namespace engine
