// Steers agents over a NavMesh: path following along Detour corridors, separation from the
// nearest neighbours, optional avoidance, stopping distance with braking, and re-planning when
// doors open or close. Its own update rather than Detour's crowd: neighbours come from a grid
// searched nearest first, walls are gathered only for avoidance, and a requested path is
// searched in the next update instead of over several. The mesh must outlive the crowd.
// Single threaded, like the mesh.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavTypes.h"

namespace engine {

using AgentId = std::uint32_t;
inline constexpr AgentId kInvalidAgent = 0;

struct NavCrowdSettings {
  int maxAgents = 256;
  // Agents asking for a larger radius are clamped to it; it also sizes the neighbour grid.
  float maxAgentRadius = 1.0f;
  // Velocity-sampling avoidance between agents. Roughly triples the cost of a step; without it
  // agents still keep apart through separation and contact pushes, which suits melee chasers.
  bool obstacleAvoidance = false;
};

class NavCrowd {
 public:
  explicit NavCrowd(NavMesh& mesh, const NavCrowdSettings& settings = {});
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // kInvalidAgent (and a log line) when the position is off the mesh or the crowd is full.
  AgentId AddAgent(Vec3 position, float radius, float speed, float acceleration, float stoppingDistance);
  void RemoveAgent(AgentId id);
  // Disabling takes the agent out of steering and drops its path. Enabling puts it back at
  // `position` (or where it was), snapped to the mesh; false if that is off the mesh.
  bool SetEnabled(AgentId id, bool enabled, std::optional<Vec3> position = std::nullopt);
  bool IsEnabled(AgentId id) const;
  // Moves the agent without walking, snapped to the mesh; keeps its destination.
  bool Warp(AgentId id, Vec3 position);

  // False when the agent is disabled or the destination is off the mesh. A destination behind a
  // closed door is accepted: the path is then Partial and the agent stops at the door.
  bool SetDestination(AgentId id, Vec3 destination);
  // Follows a path found for this agent (NavMesh::FindPath from where it stands to `destination`)
  // without a search of its own. A path that no longer starts at the agent's polygon or crosses
  // a polygon closed since is not taken: the destination is then set as by SetDestination.
  bool SetPath(AgentId id, Vec3 destination, const NavPath& path);
  // Drops the path; the agent brakes with its acceleration.
  void ResetPath(AgentId id);
  // Drops the path and halts the agent at once.
  void Stop(AgentId id);
  void SetSpeed(AgentId id, float speed);
  void SetStoppingDistance(AgentId id, float distance);

  Vec3 Position(AgentId id) const;
  Vec3 Velocity(AgentId id) const;
  // Where steering wants to go this step, before acceleration limits.
  Vec3 DesiredVelocity(AgentId id) const;
  // Unit horizontal facing, following the velocity; kept while standing still.
  Vec3 Heading(AgentId id) const;
  // Along the current path (to its end when Partial); 0 without a path.
  float RemainingDistance(AgentId id) const;
  bool HasPath(AgentId id) const;
  // Invalid without a path; Partial while the path ends short of the destination's polygon.
  NavPathStatus PathStatus(AgentId id) const;

  int AgentCount() const;
  // What the crowd was made with (a second crowd over the same mesh can be made alike).
  const NavCrowdSettings& Settings() const;
  // Moves every enabled agent; the engine calls it once per fixed step.
  void Update(float dt);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
