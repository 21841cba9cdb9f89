// Detour's own crowd over a game navigation mesh, set up as the game's crowd sets up its agents
// (radius, speed, acceleration, neighbour range, path shortcuts, separation): the library's cost
// of walking the same agents, for the benchmarks to set beside the game's own crowd. Only what
// the raw side needs: agents that chase, take a handed path, and move.
#pragma once

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshImpl.h"
#include "platform/physics/LibraryMeter.h"

namespace engine {

class LibraryCrowd {
 public:
  LibraryCrowd(NavMesh& mesh, const NavCrowdSettings& settings) : nav_(*mesh.impl_), settings_(settings) {
    crowd_ = dtAllocCrowd();
    if (!crowd_ || !crowd_->init(settings.maxAgents, settings.maxAgentRadius, nav_.mesh)) {
      dtFreeCrowd(crowd_);
      crowd_ = nullptr;
      return;
    }
    *crowd_->getEditableFilter(0) = nav_.walkFilter;
    if (settings.obstacleAvoidance) {
      const dtObstacleAvoidanceParams params = NavAvoidanceParams();
      crowd_->setObstacleAvoidanceParams(0, &params);
    }
  }
  ~LibraryCrowd() { dtFreeCrowd(crowd_); }
  LibraryCrowd(const LibraryCrowd&) = delete;
  LibraryCrowd& operator=(const LibraryCrowd&) = delete;

  // -1 when the crowd is full or the point is off the mesh.
  int AddAgent(Vec3 position, float radius, float speed, float acceleration) {
    LibraryMeter::Scope metered(LibraryMeter::CrowdCommand);
    if (!crowd_) return -1;
    dtCrowdAgentParams p{};
    p.radius = radius;
    p.height = nav_.settings.agentHeight;
    p.maxAcceleration = acceleration;
    p.maxSpeed = speed;
    p.collisionQueryRange = radius * kNavNeighbourRangePerRadius;
    p.pathOptimizationRange = radius * kNavShortcutRangePerRadius;
    p.separationWeight = kNavSeparationWeight;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    if (settings_.obstacleAvoidance) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    float pos[3];
    ToDt(position, pos);
    return crowd_->addAgent(pos, &p);
  }

  void SetDestination(int agent, Vec3 destination) {
    LibraryMeter::Scope metered(LibraryMeter::CrowdCommand);
    float in[3], out[3];
    ToDt(destination, in);
    const dtPolyRef ref = nav_.Locate(in, out);
    if (ref) crowd_->requestMoveTarget(agent, ref, out);
  }

  // Takes a path found from where the agent stands as its corridor; another path is searched for.
  void SetPath(int agent, Vec3 destination, const NavPath& path) {
    LibraryMeter::Scope metered(LibraryMeter::CrowdCommand);
    dtCrowdAgent* ag = crowd_->getEditableAgent(agent);
    bool usable = !path.polygons.empty() && !path.corners.empty() &&
                  path.polygons.front() == ag->corridor.getFirstPoly();
    for (size_t i = 0; usable && i < path.polygons.size(); ++i)
      usable = nav_.query->isValidPolyRef(path.polygons[i], &nav_.walkFilter);
    if (!usable) return SetDestination(agent, destination);
    float target[3];
    ToDt(path.corners.back(), target);
    ag->corridor.setCorridor(target, path.polygons.data(), static_cast<int>(path.polygons.size()));
    ag->boundary.reset();
    ag->partial = path.status == NavPathStatus::Partial;
    ag->targetRef = path.polygons.back();
    dtVcopy(ag->targetPos, target);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0;
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
  }

  void Update(float dt) {
    LibraryMeter::Scope metered(LibraryMeter::CrowdUpdate);
    if (crowd_) crowd_->update(dt, nullptr);
  }

  Vec3 Position(int agent) const { return FromDt(crowd_->getAgent(agent)->npos); }

 private:
  NavMesh::Impl& nav_;
  NavCrowdSettings settings_;
  dtCrowd* crowd_ = nullptr;
};

}  // namespace engine
