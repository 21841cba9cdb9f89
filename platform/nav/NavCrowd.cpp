#include "platform/nav/NavCrowd.h"
#include "platform/physics/LibraryMeter.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/nav/NavMeshImpl.h"

namespace engine {
namespace {

constexpr int kMaxSlots = 0xffff;
constexpr int kMaxRemainingPolys = 256;

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vec3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }

std::string Text(Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%g, %g, %g)", v.x, v.y, v.z);
  return buf;
}

bool InFlight(const dtCrowdAgent& ag) {
  return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float HorizontalDistanceSqr(const float* a, const float* b) {
  const float dx = a[0] - b[0], dz = a[2] - b[2];
  return dx * dx + dz * dz;
}

}  // namespace

struct NavCrowd::Impl {
  struct Agent {
    bool used = false;
    std::uint16_t generation = 1;
    bool enabled = false;
    int crowdIndex = -1;
    float radius = 0.5f, speed = 0, acceleration = 0, stoppingDistance = 0;
    // The speed limit last handed to the crowd; lower than `speed` while braking.
    float appliedSpeed = -1;
    Vec3 position;
    Vec3 heading{0, 0, 1};
    bool hasDestination = false;
    // The destination came while the crowd was still searching: hand it over once it is done.
    bool pending = false;
    Vec3 destination;
    dtPolyRef destinationRef = 0;
  };

  NavMesh& mesh;
  NavMesh::Impl& nav;
  NavCrowdSettings settings;
  dtCrowd* crowd = nullptr;
  std::vector<Agent> agents;
  std::vector<int> freeSlots;
  std::uint64_t seenDoorVersion = 0;
  int liveCount = 0;

  Impl(NavMesh& m, const NavCrowdSettings& s) : mesh(m), nav(*m.impl_), settings(s) {}
  ~Impl() { dtFreeCrowd(crowd); }

  static AgentId MakeId(int slot, std::uint16_t generation) {
    return (static_cast<AgentId>(generation) << 16) | static_cast<AgentId>(slot + 1);
  }

  Agent* Find(AgentId id, const char* what) {
    const int slot = static_cast<int>(id & 0xffff) - 1;
    if (slot >= 0 && slot < static_cast<int>(agents.size())) {
      Agent& a = agents[slot];
      if (a.used && MakeId(slot, a.generation) == id) return &a;
    }
    Log::Warning(std::string("nav crowd: ") + what + " on unknown agent " + std::to_string(id));
    return nullptr;
  }

  const dtCrowdAgent* CrowdAgent(const Agent& a) const {
    return a.enabled ? crowd->getAgent(a.crowdIndex) : nullptr;
  }
  dtCrowdAgent* EditableAgent(const Agent& a) { return a.enabled ? crowd->getEditableAgent(a.crowdIndex) : nullptr; }

  std::optional<Vec3> Snap(Vec3 p, dtPolyRef* ref = nullptr) const {
    if (!Finite(p)) return std::nullopt;
    float ext[3], in[3], out[3];
    ToDt(nav.settings.queryHalfExtents, ext);
    ToDt(p, in);
    dtPolyRef found = 0;
    nav.query->findNearestPoly(in, ext, &nav.walkFilter, &found, out);
    if (!found) return std::nullopt;
    if (ref) *ref = found;
    return FromDt(out);
  }

  dtCrowdAgentParams Params(const Agent& a) const {
    dtCrowdAgentParams p{};
    p.radius = a.radius;
    p.height = nav.settings.agentHeight;
    p.maxAcceleration = a.acceleration;
    p.maxSpeed = a.appliedSpeed >= 0 ? a.appliedSpeed : a.speed;
    // Neighbours within a few body widths are enough for separation and contact.
    p.collisionQueryRange = a.radius * 8.0f;
    p.pathOptimizationRange = a.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    if (settings.obstacleAvoidance) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
  }

  bool Place(Agent& a, Vec3 position, const char* what) {
    std::optional<Vec3> snapped = Snap(position);
    if (!snapped) {
      Log::Warning(std::string("nav crowd: ") + what + " at " + Text(position) + " is off the mesh");
      return false;
    }
    float pos[3];
    ToDt(*snapped, pos);
    a.appliedSpeed = -1;
    const dtCrowdAgentParams params = Params(a);
    const int index = crowd->addAgent(pos, &params);
    if (index < 0) {
      Log::Warning(std::string("nav crowd: ") + what + ": the crowd is full (" +
                      std::to_string(settings.maxAgents) + " agents)");
      return false;
    }
    a.crowdIndex = index;
    a.enabled = true;
    a.position = *snapped;
    return true;
  }

  void Unplace(Agent& a) {
    if (!a.enabled) return;
    if (const dtCrowdAgent* ag = CrowdAgent(a)) a.position = FromDt(ag->npos);
    crowd->removeAgent(a.crowdIndex);
    a.crowdIndex = -1;
    a.enabled = false;
  }

  void RequestFullPath(Agent& a) {
    float dest[3];
    ToDt(a.destination, dest);
    a.pending = false;
    crowd->requestMoveTarget(a.crowdIndex, a.destinationRef, dest);
  }

  // Hands the stored destination to the crowd, cheaply when it only moved a little along a
  // path that already reached its goal (a chased target), with a full search otherwise.
  void ApplyDestination(Agent& a) {
    dtCrowdAgent* ag = EditableAgent(a);
    if (!ag) return;
    if (InFlight(*ag)) {
      // Restarting a search every step would never let it finish; wait for it instead.
      a.pending = true;
      return;
    }
    a.pending = false;
    float dest[3];
    ToDt(a.destination, dest);
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0) {
      if (ag->corridor.getLastPoly() == ag->targetRef) {
        if (ag->corridor.moveTargetPosition(dest, nav.query, &nav.walkFilter) &&
            ag->corridor.getLastPoly() == a.destinationRef &&
            HorizontalDistanceSqr(ag->corridor.getTarget(), dest) < 1e-4f) {
          ag->targetRef = a.destinationRef;
          dtVcopy(ag->targetPos, dest);
          return;
        }
      } else if (ag->targetRef == a.destinationRef) {
        // Still short of the same goal polygon: the crowd re-plans such paths on its own.
        dtVcopy(ag->targetPos, dest);
        return;
      }
    }
    RequestFullPath(a);
  }

  void ClearPath(Agent& a, bool halt) {
    a.hasDestination = false;
    a.pending = false;
    dtCrowdAgent* ag = EditableAgent(a);
    if (!ag) return;
    crowd->resetMoveTarget(a.crowdIndex);
    // The crowd keeps the old corners around; without them nothing steers toward the old goal.
    ag->ncorners = 0;
    if (halt) {
      dtVset(ag->vel, 0, 0, 0);
      dtVset(ag->nvel, 0, 0, 0);
      dtVset(ag->dvel, 0, 0, 0);
    }
    Brake(a, *ag);
  }

  // Corner distance from the agent; true when the corners reach the path's end.
  static bool CornerDistance(const dtCrowdAgent& ag, float* distance) {
    float sum = 0;
    const float* from = ag.npos;
    for (int i = 0; i < ag.ncorners; ++i) {
      const float* corner = &ag.cornerVerts[i * 3];
      sum += dtVdist(from, corner);
      from = corner;
    }
    *distance = sum;
    return ag.ncorners > 0 && (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END);
  }

  // Caps the speed so the agent comes to rest at its stopping distance instead of overshooting.
  void Brake(Agent& a, const dtCrowdAgent& ag) {
    float cap = a.speed;
    float remaining = 0;
    if (a.hasDestination && ag.targetState == DT_CROWDAGENT_TARGET_VALID && CornerDistance(ag, &remaining)) {
      const float room = remaining - a.stoppingDistance;
      cap = room <= 0 ? 0.0f : std::min(a.speed, std::sqrt(2.0f * a.acceleration * room));
    }
    if (std::fabs(cap - a.appliedSpeed) > 1e-3f) {
      a.appliedSpeed = cap;
      const dtCrowdAgentParams params = Params(a);
      crowd->updateAgentParameters(a.crowdIndex, &params);
    }
  }

  // A door changed: paths through a now closed door and paths that stopped short get a fresh
  // search, so agents neither walk into a closed door nor wait at an open one.
  void ReplanAfterDoorChange() {
    for (Agent& a : agents) {
      if (!a.used || !a.enabled || !a.hasDestination) continue;
      const dtCrowdAgent* ag = CrowdAgent(a);
      if (!ag) continue;
      bool replan = ag->corridor.getLastPoly() != a.destinationRef;
      const dtPolyRef* path = ag->corridor.getPath();
      for (int i = 0; !replan && i < ag->corridor.getPathCount(); ++i)
        replan = !nav.query->isValidPolyRef(path[i], &nav.walkFilter);
      if (replan) RequestFullPath(a);
    }
  }
};

NavCrowd::NavCrowd(NavMesh& mesh, const NavCrowdSettings& settings)
    : impl_(std::make_unique<Impl>(mesh, settings)) {
  Impl& d = *impl_;
  d.seenDoorVersion = d.nav.doorVersion;
  if (settings.maxAgents <= 0 || settings.maxAgents > kMaxSlots || !(settings.maxAgentRadius > 0) ||
      !Finite(settings.maxAgentRadius)) {
    Log::Error("nav crowd: bad settings (max agents " + std::to_string(settings.maxAgents) +
                  ", max radius " + std::to_string(settings.maxAgentRadius) + ")");
    return;
  }
  d.crowd = dtAllocCrowd();
  if (!d.crowd || !d.crowd->init(settings.maxAgents, settings.maxAgentRadius, d.nav.mesh)) {
    Log::Error("nav crowd: Detour crowd init failed");
    dtFreeCrowd(d.crowd);
    d.crowd = nullptr;
    return;
  }
  dtQueryFilter* filter = d.crowd->getEditableFilter(0);
  *filter = d.nav.walkFilter;
  if (settings.obstacleAvoidance) {
    // The cheapest adaptive sampling that still steers around a neighbour.
    dtObstacleAvoidanceParams params{};
    params.velBias = 0.5f;
    params.weightDesVel = 2.0f;
    params.weightCurVel = 0.75f;
    params.weightSide = 0.75f;
    params.weightToi = 2.5f;
    params.horizTime = 2.5f;
    params.gridSize = 33;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 1;
    d.crowd->setObstacleAvoidanceParams(0, &params);
  }
}

NavCrowd::~NavCrowd() = default;

AgentId NavCrowd::AddAgent(Vec3 position, float radius, float speed, float acceleration, float stoppingDistance) {
  LibraryMeter::Scope metered(LibraryMeter::CrowdCommand);
  Impl& d = *impl_;
  if (!d.crowd) {
    Log::Warning("nav crowd: AddAgent on a crowd that failed to initialise");
    return kInvalidAgent;
  }
  if (!Finite(position) || !Finite(radius) || !Finite(speed) || !Finite(acceleration) || !Finite(stoppingDistance)) {
    Log::Warning("nav crowd: AddAgent with a non-finite value at " + Text(position));
    return kInvalidAgent;
  }
  Impl::Agent a;
  a.radius = radius;
  if (radius <= 0 || radius > d.settings.maxAgentRadius) {
    a.radius = std::clamp(radius, 0.05f, d.settings.maxAgentRadius);
    Log::Warning("nav crowd: agent radius " + std::to_string(radius) + " clamped to " + std::to_string(a.radius));
  }
  a.speed = std::max(speed, 0.0f);
  a.acceleration = std::max(acceleration, 0.0f);
  a.stoppingDistance = std::max(stoppingDistance, 0.0f);
  if (!d.Place(a, position, "AddAgent")) return kInvalidAgent;

  int slot;
  if (!d.freeSlots.empty()) {
    slot = d.freeSlots.back();
    d.freeSlots.pop_back();
    a.generation = d.agents[slot].generation;
  } else {
    slot = static_cast<int>(d.agents.size());
    d.agents.emplace_back();
  }
  a.used = true;
  d.agents[slot] = a;
  ++d.liveCount;
  return Impl::MakeId(slot, a.generation);
}

void NavCrowd::RemoveAgent(AgentId id) {
  LibraryMeter::Scope metered(LibraryMeter::CrowdCommand);
  Impl& d = *impl_;
  Impl::Agent* a = d.Find(id, "RemoveAgent");
  if (!a) return;
  d.Unplace(*a);
  const std::uint16_t next = static_cast<std::uint16_t>(a->generation == 0xffff ? 1 : a->generation + 1);
  *a = Impl::Agent{};
  a->generation = next;
  d.freeSlots.push_back(static_cast<int>(a - d.agents.data()));
  --d.liveCount;
}

bool NavCrowd::SetEnabled(AgentId id, bool enabled, std::optional<Vec3> position) {
  LibraryMeter::Scope metered(LibraryMeter::CrowdCommand);
  Impl& d = *impl_;
  Impl::Agent* a = d.Find(id, "SetEnabled");
  if (!a) return false;
  if (!enabled) {
    d.Unplace(*a);
    a->hasDestination = false;
    a->pending = false;
    return true;
  }
  if (a->enabled) {
    return position ? Warp(id, *position) : true;
  }
  return d.Place(*a, position.value_or(a->position), "SetEnabled");
}

bool NavCrowd::IsEnabled(AgentId id) const {
  Impl::Agent* a = impl_->Find(id, "IsEnabled");
  return a && a->enabled;
}

bool NavCrowd::Warp(AgentId id, Vec3 position) {
  LibraryMeter::Scope metered(LibraryMeter::CrowdCommand);
  Impl& d = *impl_;
  Impl::Agent* a = d.Find(id, "Warp");
  if (!a) return false;
  if (!a->enabled) {
    std::optional<Vec3> snapped = d.Snap(position);
    if (!snapped) {
      Log::Warning("nav crowd: Warp at " + Text(position) + " is off the mesh");
      return false;
    }
    a->position = *snapped;
    return true;
  }
  if (!d.Snap(position)) {
    Log::Warning("nav crowd: Warp at " + Text(position) + " is off the mesh");
    return false;
  }
  // Detour has no teleport: a fresh crowd slot gets a clean corridor at the new place.
  d.Unplace(*a);
  if (!d.Place(*a, position, "Warp")) return false;
  if (a->hasDestination) d.RequestFullPath(*a);
  return true;
}

bool NavCrowd::SetDestination(AgentId id, Vec3 destination) {
  LibraryMeter::Scope metered(LibraryMeter::CrowdCommand);
  Impl& d = *impl_;
  Impl::Agent* a = d.Find(id, "SetDestination");
  if (!a || !a->enabled) return false;
  // Located among all polygons, so a goal inside a closed door stays where it is (and the path
  // reads Partial) instead of silently moving to the nearest open polygon.
  float in[3], out[3];
  if (!Finite(destination)) return false;
  ToDt(destination, in);
  const dtPolyRef ref = d.nav.Locate(in, out);
  if (!ref) return false;
  a->destination = FromDt(out);
  a->destinationRef = ref;
  const bool first = !a->hasDestination;
  a->hasDestination = true;
  if (first)
    d.RequestFullPath(*a);
  else
    d.ApplyDestination(*a);
  return true;
}

bool NavCrowd::SetPath(AgentId id, Vec3 destination, const NavPath& path) {
  LibraryMeter::Scope metered(LibraryMeter::CrowdCommand);
  Impl& d = *impl_;
  Impl::Agent* a = d.Find(id, "SetPath");
  if (!a || !a->enabled) return false;
  dtCrowdAgent* ag = d.EditableAgent(*a);
  bool usable = ag && path.status != NavPathStatus::Invalid && !path.polygons.empty() && !path.corners.empty() &&
                path.polygons.front() == ag->corridor.getFirstPoly();
  for (size_t i = 0; usable && i < path.polygons.size(); ++i)
    usable = d.nav.query->isValidPolyRef(path.polygons[i], &d.nav.walkFilter);
  if (!usable) return SetDestination(id, destination);
  const Vec3 end = path.corners.back();
  a->destination = end;
  a->destinationRef = path.polygons.back();
  a->hasDestination = true;
  a->pending = false;
  // A search the crowd still runs would replace the corridor when it finishes.
  if (InFlight(*ag)) d.crowd->resetMoveTarget(a->crowdIndex);
  float target[3];
  ToDt(end, target);
  ag->corridor.setCorridor(target, path.polygons.data(), static_cast<int>(path.polygons.size()));
  ag->boundary.reset();
  ag->partial = path.status == NavPathStatus::Partial;
  ag->targetRef = a->destinationRef;
  dtVcopy(ag->targetPos, target);
  ag->targetPathqRef = DT_PATHQ_INVALID;
  ag->targetReplan = false;
  ag->targetReplanTime = 0;
  ag->targetState = DT_CROWDAGENT_TARGET_VALID;
  d.Brake(*a, *ag);
  return true;
}

void NavCrowd::ResetPath(AgentId id) {
  LibraryMeter::Scope metered(LibraryMeter::CrowdCommand);
  if (Impl::Agent* a = impl_->Find(id, "ResetPath")) impl_->ClearPath(*a, false);
}

void NavCrowd::Stop(AgentId id) {
  LibraryMeter::Scope metered(LibraryMeter::CrowdCommand);
  if (Impl::Agent* a = impl_->Find(id, "Stop")) impl_->ClearPath(*a, true);
}

void NavCrowd::SetSpeed(AgentId id, float speed) {
  LibraryMeter::Scope metered(LibraryMeter::CrowdCommand);
  Impl& d = *impl_;
  Impl::Agent* a = d.Find(id, "SetSpeed");
  if (!a) return;
  if (!Finite(speed) || speed < 0) {
    Log::Warning("nav crowd: SetSpeed " + std::to_string(speed) + " on agent " + std::to_string(id) + " ignored");
    return;
  }
  a->speed = speed;
  if (const dtCrowdAgent* ag = d.CrowdAgent(*a)) d.Brake(*a, *ag);
}

void NavCrowd::SetStoppingDistance(AgentId id, float distance) {
  LibraryMeter::Scope metered(LibraryMeter::CrowdCommand);
  Impl& d = *impl_;
  Impl::Agent* a = d.Find(id, "SetStoppingDistance");
  if (!a) return;
  if (!Finite(distance) || distance < 0) {
    Log::Warning("nav crowd: SetStoppingDistance " + std::to_string(distance) + " on agent " +
                    std::to_string(id) + " ignored");
    return;
  }
  a->stoppingDistance = distance;
  if (const dtCrowdAgent* ag = d.CrowdAgent(*a)) d.Brake(*a, *ag);
}

Vec3 NavCrowd::Position(AgentId id) const {
  Impl::Agent* a = impl_->Find(id, "Position");
  if (!a) return {};
  const dtCrowdAgent* ag = impl_->CrowdAgent(*a);
  return ag ? FromDt(ag->npos) : a->position;
}

Vec3 NavCrowd::Velocity(AgentId id) const {
  Impl::Agent* a = impl_->Find(id, "Velocity");
  const dtCrowdAgent* ag = a ? impl_->CrowdAgent(*a) : nullptr;
  return ag ? FromDt(ag->vel) : Vec3{};
}

Vec3 NavCrowd::DesiredVelocity(AgentId id) const {
  Impl::Agent* a = impl_->Find(id, "DesiredVelocity");
  const dtCrowdAgent* ag = a ? impl_->CrowdAgent(*a) : nullptr;
  return ag ? FromDt(ag->dvel) : Vec3{};
}

Vec3 NavCrowd::Heading(AgentId id) const {
  Impl::Agent* a = impl_->Find(id, "Heading");
  return a ? a->heading : Vec3{0, 0, 1};
}

float NavCrowd::RemainingDistance(AgentId id) const {
  Impl& d = *impl_;
  Impl::Agent* a = d.Find(id, "RemainingDistance");
  if (!a || !a->hasDestination) return 0;
  const dtCrowdAgent* ag = d.CrowdAgent(*a);
  if (!ag || ag->corridor.getPathCount() == 0) return 0;
  float distance = 0;
  if (Impl::CornerDistance(*ag, &distance)) return distance;
  // The crowd only keeps a few corners; walk the whole corridor for the rest.
  float corners[kMaxRemainingPolys * 3];
  int count = 0;
  d.nav.query->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                ag->corridor.getPathCount(), corners, nullptr, nullptr, &count,
                                kMaxRemainingPolys);
  distance = 0;
  const float* from = ag->npos;
  for (int i = 0; i < count; ++i) {
    distance += dtVdist(from, corners + i * 3);
    from = corners + i * 3;
  }
  return distance;
}

bool NavCrowd::HasPath(AgentId id) const {
  Impl::Agent* a = impl_->Find(id, "HasPath");
  if (!a || !a->hasDestination) return false;
  const dtCrowdAgent* ag = impl_->CrowdAgent(*a);
  return ag && ag->targetState != DT_CROWDAGENT_TARGET_NONE && ag->targetState != DT_CROWDAGENT_TARGET_FAILED &&
         ag->corridor.getPathCount() > 0;
}

NavPathStatus NavCrowd::PathStatus(AgentId id) const {
  Impl::Agent* a = impl_->Find(id, "PathStatus");
  if (!a || !HasPath(id)) return NavPathStatus::Invalid;
  const dtCrowdAgent* ag = impl_->CrowdAgent(*a);
  return (!a->pending && ag->corridor.getLastPoly() == a->destinationRef) ? NavPathStatus::Complete
                                                                          : NavPathStatus::Partial;
}

int NavCrowd::AgentCount() const { return impl_->liveCount; }
const NavCrowdSettings& NavCrowd::Settings() const { return impl_->settings; }

void NavCrowd::Update(float dt) {
  LibraryMeter::Scope metered(LibraryMeter::CrowdUpdate);
  Impl& d = *impl_;
  if (!d.crowd) return;
  if (!Finite(dt) || dt <= 0) {
    Log::Warning("nav crowd: Update with dt " + std::to_string(dt) + " ignored");
    return;
  }
  if (d.nav.doorVersion != d.seenDoorVersion) {
    d.seenDoorVersion = d.nav.doorVersion;
    d.ReplanAfterDoorChange();
  }
  d.crowd->update(dt, nullptr);
  for (Impl::Agent& a : d.agents) {
    if (!a.used || !a.enabled) continue;
    const dtCrowdAgent* ag = d.CrowdAgent(a);
    if (!ag) continue;
    a.position = FromDt(ag->npos);
    const Vec3 flat{ag->vel[0], 0, ag->vel[2]};
    if (flat.SqrMagnitude() > 1e-4f) a.heading = flat.Normalized();
    if (a.pending && !InFlight(*ag)) d.ApplyDestination(a);
    d.Brake(a, *ag);
  }
}

}  // namespace engine
