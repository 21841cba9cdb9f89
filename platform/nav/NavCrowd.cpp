#include "platform/nav/NavCrowd.h"
#include "platform/physics/LibraryMeter.h"

#include <DetourCommon.h>
#include <DetourLocalBoundary.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/nav/NavMeshImpl.h"
#include "platform/nav/StraightPath.h"

namespace engine {
namespace {

constexpr int kMaxSlots = 0xffff;
constexpr int kMaxRemainingPolys = 256;
// A corridor holds at most this many polygons; a longer path is cut and re-planned on the way.
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 4;
constexpr int kMaxNeighbours = 6;
// The neighbour grid's cells per side at most.
constexpr float kMaxGridSide = 256;
// Nodes of the crowd's own query: its searches are short (topology fixes, moves along the
// surface); full paths go through the mesh's query.
constexpr int kCrowdQueryNodes = 512;
// How many polygons ahead a corridor is checked for doors that closed under it.
constexpr int kCheckLookahead = 10;
// A path that ends short of its goal is searched again after this long.
constexpr float kTargetReplanDelay = 1.0f;
// Each agent's corridor is shortened by a local search at most this often; one agent a step.
constexpr float kTopologyOptimizeTime = 0.5f;
constexpr int kCollisionIterations = 4;
constexpr float kCollisionResolveFactor = 0.7f;

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vec3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }

std::string Text(Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%g, %g, %g)", v.x, v.y, v.z);
  return buf;
}

enum class Target : std::uint8_t { None, Requesting, Valid, Failed };

// One agent's steering state while it is in the crowd: its corridor over the mesh, the
// corners it steers to, the neighbours it keeps apart from, and its velocities.
struct Walker {
  Walker() { corridor.init(kMaxPathPolys); }
  Walker(const Walker&) = delete;
  Walker& operator=(const Walker&) = delete;

  // What the per-step loops read of every agent and its neighbours comes first, close together.
  //
  // False once the agent stands somewhere no polygon is found: it then waits where it is.
  bool onMesh = false;
  float radius = 0.5f, height = 2, maxSpeed = 0, maxAcceleration = 0;
  float queryRange = 4, optimizationRange = 15;

  float npos[3] = {}, vel[3] = {}, dvel[3] = {}, nvel[3] = {}, disp[3] = {};
  float desiredSpeed = 0;

  struct Neighbour {
    int index;
    float distSqr;
  };
  Neighbour neighbours[kMaxNeighbours];
  int neighbourCount = 0;

  nav_detail::KnownEnd cornersEnd;  // the goal's nearest point on the corridor's last polygon
  float cornerVerts[kMaxCorners * 3] = {};
  unsigned char cornerFlags[kMaxCorners] = {};
  dtPolyRef cornerPolys[kMaxCorners] = {};
  int cornerCount = 0;

  Target target = Target::None;
  dtPolyRef targetRef = 0;
  float targetPos[3] = {};
  float targetReplanTime = 0;
  float topologyOptTime = 0;

  dtPathCorridor corridor;
  // Walls around the agent, kept only for avoidance.
  dtLocalBoundary boundary;
};

// Keeps the nearest `kMaxNeighbours`, nearest first; an equal distance goes before the ones
// already kept, so the result depends only on the order candidates are met in.
int AddNeighbour(int index, float distSqr, Walker::Neighbour* list, int count) {
  if (count >= kMaxNeighbours && distSqr >= list[count - 1].distSqr) return count;
  int at = 0;
  while (at < count && distSqr > list[at].distSqr) ++at;
  const int kept = std::min(count, kMaxNeighbours - 1);
  for (int k = kept; k > at; --k) list[k] = list[k - 1];
  list[at] = {index, distSqr};
  return std::min(count + 1, kMaxNeighbours);
}

// Steers toward the first corner, turned early toward the second so corners are cut smoothly.
void SmoothSteerDirection(const Walker& w, float* dir) {
  if (w.cornerCount == 0) {
    dtVset(dir, 0, 0, 0);
    return;
  }
  const float* p0 = &w.cornerVerts[0];
  const float* p1 = &w.cornerVerts[std::min(1, w.cornerCount - 1) * 3];
  float dir0[3], dir1[3];
  dtVsub(dir0, p0, w.npos);
  dtVsub(dir1, p1, w.npos);
  dir0[1] = 0;
  dir1[1] = 0;
  const float len0 = dtVlen(dir0);
  const float len1 = dtVlen(dir1);
  if (len1 > 0.001f) dtVscale(dir1, dir1, 1.0f / len1);
  dir[0] = dir0[0] - dir1[0] * len0 * 0.5f;
  dir[1] = 0;
  dir[2] = dir0[2] - dir1[2] * len0 * 0.5f;
  dtVnormalize(dir);
}

// Distance to the path's end when it is among the corners, else `range`.
float DistanceToGoal(const Walker& w, float range) {
  if (w.cornerCount == 0) return range;
  if (!(w.cornerFlags[w.cornerCount - 1] & DT_STRAIGHTPATH_END)) return range;
  return std::min(dtVdist2D(w.npos, &w.cornerVerts[(w.cornerCount - 1) * 3]), range);
}

// Velocity changes by at most the acceleration; a walker barely moving comes to rest.
void Integrate(Walker& w, float dt) {
  const float maxDelta = w.maxAcceleration * dt;
  float dv[3];
  dtVsub(dv, w.nvel, w.vel);
  const float ds = dtVlen(dv);
  if (ds > maxDelta) dtVscale(dv, dv, maxDelta / ds);
  dtVadd(w.vel, w.vel, dv);
  if (dtVlen(w.vel) > 0.0001f)
    dtVmad(w.npos, w.npos, w.vel, dt);
  else
    dtVset(w.vel, 0, 0, 0);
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
    Vec3 destination;
    dtPolyRef destinationRef = 0;
  };

  NavMesh::Impl& nav;
  NavCrowdSettings settings;
  bool ready = false;
  dtNavMeshQuery* query = nullptr;
  dtObstacleAvoidanceQuery* avoidance = nullptr;
  dtObstacleAvoidanceParams avoidanceParams{};
  float placementExtents[3] = {};
  std::vector<Walker> walkers;
  // Which walkers hold an agent, apart from them so a step finds its agents without reading each.
  std::vector<std::uint8_t> inUse;
  std::vector<Agent> agents;
  std::vector<int> freeSlots;
  std::uint64_t seenDoorVersion = 0;
  // The door version at which the last step checked every corridor. Polygons close only with a
  // door, and corridors are only ever made of polygons the walk filter passed, so until the next
  // door change a checked corridor stays valid.
  std::optional<std::uint64_t> corridorsCheckedAt;
  int liveCount = 0;

  // Scratch of an update, kept to spare allocations.
  std::vector<int> active;
  // Agents by cell, each cell's run starting at `cellStart[cell]`, with what a search reads.
  struct Cell {
    int index;
    float x, y, z, height;
  };
  std::vector<Cell> grid;
  std::vector<int> cellStart, cellFill;
  // Where each agent stands and its radius, by crowd index, for the loops over neighbours.
  struct Spot {
    float x, z, radius;
  };
  std::vector<Spot> spots;

  Impl(NavMesh& m, const NavCrowdSettings& s) : nav(*m.impl_), settings(s) {}
  ~Impl() {
    dtFreeObstacleAvoidanceQuery(avoidance);
    dtFreeNavMeshQuery(query);
  }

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

  const Walker* WalkerOf(const Agent& a) const { return a.enabled ? &walkers[a.crowdIndex] : nullptr; }
  Walker* WalkerOf(const Agent& a) { return a.enabled ? &walkers[a.crowdIndex] : nullptr; }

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

  void ApplyParams(const Agent& a, Walker& w) const {
    w.radius = a.radius;
    w.height = nav.settings.agentHeight;
    w.maxAcceleration = a.acceleration;
    w.maxSpeed = a.appliedSpeed >= 0 ? a.appliedSpeed : a.speed;
    w.queryRange = a.radius * kNavNeighbourRangePerRadius;
    w.optimizationRange = a.radius * kNavShortcutRangePerRadius;
  }

  bool Place(Agent& a, Vec3 position, const char* what) {
    dtPolyRef ref = 0;
    std::optional<Vec3> snapped = Snap(position, &ref);
    if (!snapped) {
      Log::Warning(std::string("nav crowd: ") + what + " at " + Text(position) + " is off the mesh");
      return false;
    }
    const int index = static_cast<int>(std::find(inUse.begin(), inUse.end(), 0) - inUse.begin());
    if (index >= static_cast<int>(inUse.size())) {
      Log::Warning(std::string("nav crowd: ") + what + ": the crowd is full (" +
                      std::to_string(settings.maxAgents) + " agents)");
      return false;
    }
    Walker& w = walkers[index];
    a.appliedSpeed = -1;
    ApplyParams(a, w);
    float pos[3];
    ToDt(*snapped, pos);
    w.corridor.reset(ref, pos);
    w.boundary.reset();
    w.topologyOptTime = 0;
    w.targetReplanTime = 0;
    w.neighbourCount = 0;
    w.cornerCount = 0;
    dtVset(w.dvel, 0, 0, 0);
    dtVset(w.nvel, 0, 0, 0);
    dtVset(w.vel, 0, 0, 0);
    dtVset(w.disp, 0, 0, 0);
    dtVcopy(w.npos, pos);
    w.desiredSpeed = 0;
    w.onMesh = true;
    w.target = Target::None;
    w.targetRef = 0;
    inUse[index] = 1;
    a.crowdIndex = index;
    a.enabled = true;
    a.position = *snapped;
    return true;
  }

  void Unplace(Agent& a) {
    if (!a.enabled) return;
    Walker& w = walkers[a.crowdIndex];
    a.position = FromDt(w.npos);
    inUse[a.crowdIndex] = 0;
    a.crowdIndex = -1;
    a.enabled = false;
  }

  static void ResetTarget(Walker& w) {
    w.target = Target::None;
    w.targetRef = 0;
    dtVset(w.targetPos, 0, 0, 0);
    dtVset(w.dvel, 0, 0, 0);
  }

  // The search itself runs in the next update, beside the crowd's other work.
  void RequestFullPath(Agent& a) {
    Walker* w = WalkerOf(a);
    if (!w) return;
    w->targetRef = a.destinationRef;
    ToDt(a.destination, w->targetPos);
    w->target = Target::Requesting;
  }

  // Hands the stored destination to the crowd, cheaply when it only moved a little along a
  // path that already reached its goal (a chased target), with a full search otherwise.
  void ApplyDestination(Agent& a) {
    Walker* w = WalkerOf(a);
    if (!w) return;
    float dest[3];
    ToDt(a.destination, dest);
    if (w->target == Target::Valid && w->corridor.getPathCount() > 0) {
      if (w->corridor.getLastPoly() == w->targetRef) {
        if (w->corridor.moveTargetPosition(dest, query, &nav.walkFilter) &&
            w->corridor.getLastPoly() == a.destinationRef &&
            dtVdist2DSqr(w->corridor.getTarget(), dest) < 1e-4f) {
          w->targetRef = a.destinationRef;
          dtVcopy(w->targetPos, dest);
          return;
        }
      } else if (w->targetRef == a.destinationRef) {
        // Still short of the same goal polygon: such paths are searched again on their own.
        dtVcopy(w->targetPos, dest);
        return;
      }
    }
    RequestFullPath(a);
  }

  void ClearPath(Agent& a, bool halt) {
    a.hasDestination = false;
    Walker* w = WalkerOf(a);
    if (!w) return;
    ResetTarget(*w);
    // Without corners nothing steers toward the old goal.
    w->cornerCount = 0;
    if (halt) {
      dtVset(w->vel, 0, 0, 0);
      dtVset(w->nvel, 0, 0, 0);
    }
    Brake(a, *w);
  }

  // Corner distance from the agent; true when the corners reach the path's end.
  static bool CornerDistance(const Walker& w, float* distance) {
    float sum = 0;
    const float* from = w.npos;
    for (int i = 0; i < w.cornerCount; ++i) {
      const float* corner = &w.cornerVerts[i * 3];
      sum += dtVdist(from, corner);
      from = corner;
    }
    *distance = sum;
    return w.cornerCount > 0 && (w.cornerFlags[w.cornerCount - 1] & DT_STRAIGHTPATH_END);
  }

  // Caps the speed so the agent comes to rest at its stopping distance instead of overshooting.
  void Brake(Agent& a, Walker& w) {
    float cap = a.speed;
    float remaining = 0;
    if (a.hasDestination && w.target == Target::Valid && CornerDistance(w, &remaining)) {
      const float room = remaining - a.stoppingDistance;
      cap = room <= 0 ? 0.0f : std::min(a.speed, std::sqrt(2.0f * a.acceleration * room));
    }
    if (std::fabs(cap - a.appliedSpeed) > 1e-3f) {
      a.appliedSpeed = cap;
      ApplyParams(a, w);
    }
  }

  // A door changed: paths through a now closed door and paths that stopped short get a fresh
  // search, so agents neither walk into a closed door nor wait at an open one.
  void ReplanAfterDoorChange() {
    for (Agent& a : agents) {
      if (!a.used || !a.enabled || !a.hasDestination) continue;
      const Walker& w = walkers[a.crowdIndex];
      bool replan = w.corridor.getLastPoly() != a.destinationRef;
      const dtPolyRef* path = w.corridor.getPath();
      for (int i = 0; !replan && i < w.corridor.getPathCount(); ++i)
        replan = !query->isValidPolyRef(path[i], &nav.walkFilter);
      if (replan) RequestFullPath(a);
    }
  }

  // --- one update, in the order each step needs the one before ---

  // Agents whose polygon closed under them are put back on the nearest open one; corridors
  // through a closed polygon ahead, and paths that still end short of their goal, are searched
  // again.
  void CheckPaths(float dt) {
    const bool check = corridorsCheckedAt != nav.doorVersion;
    corridorsCheckedAt = nav.doorVersion;
    for (int i : active) {
      Walker& w = walkers[i];
      if (!w.onMesh) continue;
      w.targetReplanTime += dt;
      bool replan = false;
      dtPolyRef ref = w.corridor.getFirstPoly();
      if (check && !query->isValidPolyRef(ref, &nav.walkFilter)) {
        float nearest[3];
        dtVcopy(nearest, w.npos);
        ref = 0;
        query->findNearestPoly(w.npos, placementExtents, &nav.walkFilter, &ref, nearest);
        if (!ref) {
          w.corridor.reset(0, w.npos);
          w.boundary.reset();
          w.onMesh = false;
          continue;
        }
        // Only the first polygon is replaced; the rest helps the new search.
        w.corridor.fixPathStart(ref, nearest);
        w.boundary.reset();
        dtVcopy(w.npos, nearest);
        replan = true;
      }
      if (w.target == Target::None) continue;
      if (check && !w.corridor.isValid(kCheckLookahead, query, &nav.walkFilter)) replan = true;
      if (w.target == Target::Valid && w.targetReplanTime > kTargetReplanDelay &&
          w.corridor.getPathCount() < kCheckLookahead && w.corridor.getLastPoly() != w.targetRef)
        replan = true;
      if (replan && w.target != Target::Failed) w.target = Target::Requesting;
    }
  }

  // A goal behind a closed door gets the path to the nearest point short of it.
  void Plan(Walker& w) {
    const dtPolyRef start = w.corridor.getFirstPoly();
    dtPolyRef path[kMaxPathPolys];
    int count = 0;
    float end[3];
    bool found = start && w.targetRef &&
                 !dtStatusFailed(nav.query->findPath(start, w.targetRef, w.npos, w.targetPos, &nav.walkFilter,
                                                     path, &count, kMaxPathPolys)) &&
                 count > 0;
    if (found) {
      if (path[count - 1] != w.targetRef)
        found = !dtStatusFailed(nav.query->closestPointOnPoly(path[count - 1], w.targetPos, end, nullptr));
      else
        dtVcopy(end, w.targetPos);
    }
    if (!found) {
      w.corridor.reset(start, w.npos);
      w.target = Target::Failed;
      return;
    }
    w.corridor.setCorridor(end, path, count);
    w.boundary.reset();
    w.target = Target::Valid;
    w.targetReplanTime = 0;
  }

  void PlanRequested() {
    for (int i : active) {
      Walker& w = walkers[i];
      if (w.onMesh && w.target == Target::Requesting) Plan(w);
    }
  }

  // Shortens the corridor of the agent that waited longest, past the threshold, by a local search.
  void OptimizeTopology(float dt) {
    Walker* longest = nullptr;
    for (int i : active) {
      Walker& w = walkers[i];
      if (!w.onMesh || w.target == Target::None) continue;
      w.topologyOptTime += dt;
      if (w.topologyOptTime >= kTopologyOptimizeTime && (!longest || w.topologyOptTime > longest->topologyOptTime))
        longest = &w;
    }
    if (!longest) return;
    longest->corridor.optimizePathTopology(query, &nav.walkFilter);
    longest->topologyOptTime = 0;
  }

  // Each agent's nearest neighbours in range. Agents are counted into a grid of square cells over
  // the ground they stand on, so a search reads a few short runs of cells and stops as soon as
  // nothing farther can be nearer.
  void FindNeighbours() {
    float cell = 0;
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    int count = 0;
    for (int i : active) {
      const Walker& w = walkers[i];
      if (!w.onMesh) continue;
      if (w.queryRange > 0 && (cell == 0 || w.queryRange < cell)) cell = w.queryRange;
      if (count++ == 0) {
        minX = maxX = w.npos[0];
        minZ = maxZ = w.npos[2];
      }
      minX = std::min(minX, w.npos[0]);
      maxX = std::max(maxX, w.npos[0]);
      minZ = std::min(minZ, w.npos[2]);
      maxZ = std::max(maxZ, w.npos[2]);
    }
    if (count == 0) return;
    // About one agent a cell: small cells where they throng, so the nearest few are found in the
    // first rings; wider ones where they are spread out, so a search reads fewer empty cells.
    const float range = cell > 0 ? cell : 4.0f;
    const float spread = std::sqrt(std::max((maxX - minX) * (maxZ - minZ), 0.0f) / static_cast<float>(count));
    cell = std::clamp(spread, range * 0.25f, range * 0.5f);
    // Agents spread far apart get wider cells rather than a huge grid.
    cell = std::max({cell, (maxX - minX) / kMaxGridSide, (maxZ - minZ) / kMaxGridSide});
    const float inv = 1.0f / cell;
    const int width = static_cast<int>((maxX - minX) * inv) + 1;
    const int depth = static_cast<int>((maxZ - minZ) * inv) + 1;
    cellStart.assign(static_cast<size_t>(width) * depth + 1, 0);
    auto cellOf = [&](const float* p) {
      const int cx = std::min(static_cast<int>((p[0] - minX) * inv), width - 1);
      const int cz = std::min(static_cast<int>((p[2] - minZ) * inv), depth - 1);
      return cz * width + cx;
    };
    for (int i : active)
      if (walkers[i].onMesh) ++cellStart[cellOf(walkers[i].npos) + 1];
    for (size_t c = 1; c < cellStart.size(); ++c) cellStart[c] += cellStart[c - 1];
    cellFill.assign(cellStart.begin(), cellStart.end() - 1);
    grid.resize(static_cast<size_t>(cellStart.back()));
    for (int i : active) {
      const Walker& w = walkers[i];
      if (w.onMesh) grid[cellFill[cellOf(w.npos)]++] = {i, w.npos[0], w.npos[1], w.npos[2], w.height};
    }
    for (int i : active) {
      Walker& w = walkers[i];
      w.neighbourCount = 0;
      if (!w.onMesh) continue;
      if (avoidance) {
        const float threshold = w.queryRange * 0.25f;
        if (dtVdist2DSqr(w.npos, w.boundary.getCenter()) > threshold * threshold ||
            !w.boundary.isValid(query, &nav.walkFilter))
          w.boundary.update(w.corridor.getFirstPoly(), w.npos, w.queryRange, query, &nav.walkFilter);
      }
      SearchNeighbours(i, w, minX, minZ, inv, width, depth);
    }
  }

  // Reads the rings of cells around the agent's own, nearest first, and stops once the ring
  // ahead lies farther than the farthest neighbour kept, or than the range.
  void SearchNeighbours(int self, Walker& w, float minX, float minZ, float inv, int width, int depth) {
    const float range = w.queryRange, rangeSqr = range * range, cellSize = 1.0f / inv;
    const float x = w.npos[0], y = w.npos[1], z = w.npos[2];
    const int cx = std::clamp(static_cast<int>(std::floor((x - minX) * inv)), 0, width - 1);
    const int cz = std::clamp(static_cast<int>(std::floor((z - minZ) * inv)), 0, depth - 1);
    auto visitRun = [&](int row, int fromCol, int toCol) {
      if (row < 0 || row >= depth) return;
      fromCol = std::max(fromCol, 0);
      toCol = std::min(toCol, width - 1);
      if (fromCol > toCol) return;
      for (int k = cellStart[row * width + fromCol], end = cellStart[row * width + toCol + 1]; k < end; ++k) {
        const Cell& c = grid[k];
        if (c.index == self) continue;
        if (std::fabs(y - c.y) >= (w.height + c.height) * 0.5f) continue;
        const float dx = x - c.x, dz = z - c.z;
        const float distSqr = dx * dx + dz * dz;
        if (distSqr > rangeSqr) continue;
        w.neighbourCount = AddNeighbour(c.index, distSqr, w.neighbours, w.neighbourCount);
      }
    };
    const int rings = std::max({cx, width - 1 - cx, cz, depth - 1 - cz});
    for (int ring = 0; ring <= rings; ++ring) {
      if (ring > 0) {
        // Everything in this ring is at least this far away.
        const float nearest = static_cast<float>(ring - 1) * cellSize;
        if (nearest > range) break;
        if (w.neighbourCount == kMaxNeighbours && w.neighbours[kMaxNeighbours - 1].distSqr <= nearest * nearest) break;
      }
      if (ring == 0) {
        visitRun(cz, cx, cx);
        continue;
      }
      visitRun(cz - ring, cx - ring, cx + ring);
      for (int row = cz - ring + 1; row <= cz + ring - 1; ++row) {
        visitRun(row, cx - ring, cx - ring);
        visitRun(row, cx + ring, cx + ring);
      }
      visitRun(cz + ring, cx - ring, cx + ring);
    }
  }

  // The corners to steer by, and a shortcut to the second one when it is in plain sight.
  void FindCorners() {
    for (int i : active) {
      Walker& w = walkers[i];
      if (!w.onMesh || w.target == Target::None) continue;
      w.cornerCount = nav_detail::FindCorners(w.corridor, *query, w.cornerVerts, w.cornerFlags, w.cornerPolys, kMaxCorners,
                                              &w.cornersEnd);
      // A corridor of one polygon has no shortcut to take: the search would only find it again.
      if (w.cornerCount > 0 && w.corridor.getPathCount() > 1) {
        const float* next = &w.cornerVerts[std::min(1, w.cornerCount - 1) * 3];
        w.corridor.optimizePathVisibility(next, w.optimizationRange, query, &nav.walkFilter);
      }
    }
  }

  // Desired velocity: toward the corners at full speed, slowing over the last two body widths,
  // pushed away from close neighbours.
  void Steer() {
    for (int i : active) {
      Walker& w = walkers[i];
      if (!w.onMesh || w.target == Target::None) continue;
      float dvel[3];
      SmoothSteerDirection(w, dvel);
      const float slowDownRadius = w.radius * 2;
      const float speedScale = DistanceToGoal(w, slowDownRadius) / slowDownRadius;
      w.desiredSpeed = w.maxSpeed;
      dtVscale(dvel, dvel, w.desiredSpeed * speedScale);

      const float separationDist = w.queryRange;
      const float invSeparationDist = 1.0f / separationDist;
      float weight = 0;
      float disp[3] = {0, 0, 0};
      for (int j = 0; j < w.neighbourCount; ++j) {
        const Spot& other = spots[w.neighbours[j].index];
        float diff[3] = {w.npos[0] - other.x, 0, w.npos[2] - other.z};
        const float distSqr = dtVlenSqr(diff);
        if (distSqr < 0.00001f || distSqr > separationDist * separationDist) continue;
        const float dist = std::sqrt(distSqr);
        const float push = kNavSeparationWeight * (1.0f - dtSqr(dist * invSeparationDist));
        dtVmad(disp, disp, diff, push / dist);
        weight += 1.0f;
      }
      if (weight > 0.0001f) {
        dtVmad(dvel, dvel, disp, 1.0f / weight);
        const float speedSqr = dtVlenSqr(dvel);
        const float desiredSqr = dtSqr(w.desiredSpeed);
        if (speedSqr > desiredSqr) dtVscale(dvel, dvel, desiredSqr / speedSqr);
      }
      dtVcopy(w.dvel, dvel);
    }
  }

  // The velocity to take: the desired one, or with avoidance the best sampled one that keeps
  // clear of neighbours and walls.
  void PlanVelocities() {
    for (int i : active) {
      Walker& w = walkers[i];
      if (!w.onMesh) continue;
      if (!avoidance) {
        dtVcopy(w.nvel, w.dvel);
        continue;
      }
      avoidance->reset();
      for (int j = 0; j < w.neighbourCount; ++j) {
        const Walker& other = walkers[w.neighbours[j].index];
        avoidance->addCircle(other.npos, other.radius, other.vel, other.dvel);
      }
      for (int j = 0; j < w.boundary.getSegmentCount(); ++j) {
        const float* s = w.boundary.getSegment(j);
        if (dtTriArea2D(w.npos, s, s + 3) < 0.0f) continue;
        avoidance->addSegment(s, s + 3);
      }
      avoidance->sampleVelocityAdaptive(w.npos, w.radius, w.desiredSpeed, w.vel, w.dvel, w.nvel, &avoidanceParams,
                                        nullptr);
    }
  }

  // Overlapping agents are pushed apart, each by the average of its pushes, a few rounds.
  void ResolveCollisions() {
    for (int iter = 0; iter < kCollisionIterations; ++iter) {
      for (int i : active) {
        Walker& w = walkers[i];
        if (!w.onMesh) continue;
        dtVset(w.disp, 0, 0, 0);
        float weight = 0;
        for (int j = 0; j < w.neighbourCount; ++j) {
          const int other = w.neighbours[j].index;
          const Spot& o = spots[other];
          float diff[3] = {w.npos[0] - o.x, 0, w.npos[2] - o.z};
          float dist = dtVlenSqr(diff);
          if (dist > dtSqr(w.radius + o.radius)) continue;
          dist = std::sqrt(dist);
          float pen = (w.radius + o.radius) - dist;
          if (dist < 0.0001f) {
            // On top of each other: split sideways of where it wants to go, each to its own
            // side; agents at rest split along x, or they would never part.
            const bool still = w.dvel[0] * w.dvel[0] + w.dvel[2] * w.dvel[2] < 1e-8f;
            const float side = i > other ? 1.0f : -1.0f;
            if (still)
              dtVset(diff, side, 0, 0);
            else
              dtVset(diff, -side * w.dvel[2], 0, side * w.dvel[0]);
            pen = 0.01f;
          } else {
            pen = (1.0f / dist) * (pen * 0.5f) * kCollisionResolveFactor;
          }
          dtVmad(w.disp, w.disp, diff, pen);
          weight += 1.0f;
        }
        if (weight > 0.0001f) dtVscale(w.disp, w.disp, 1.0f / weight);
      }
      for (int i : active) {
        Walker& w = walkers[i];
        if (!w.onMesh) continue;
        dtVadd(w.npos, w.npos, w.disp);
        spots[i] = {w.npos[0], w.npos[2], w.radius};
      }
    }
  }

  // Moves each agent along the mesh surface to its new place; one without a goal keeps only
  // the polygon it stands on.
  void MoveAlongSurface() {
    for (int i : active) {
      Walker& w = walkers[i];
      if (!w.onMesh) continue;
      w.corridor.movePosition(w.npos, query, &nav.walkFilter);
      dtVcopy(w.npos, w.corridor.getPos());
      if (w.target == Target::None) w.corridor.reset(w.corridor.getFirstPoly(), w.npos);
    }
  }

  void TakeSpots() {
    spots.resize(walkers.size());
    for (int i : active) spots[i] = {walkers[i].npos[0], walkers[i].npos[2], walkers[i].radius};
  }

  void Step(float dt) {
    active.clear();
    for (int i = 0; i < static_cast<int>(inUse.size()); ++i)
      if (inUse[i]) active.push_back(i);
    CheckPaths(dt);
    PlanRequested();
    OptimizeTopology(dt);
    FindNeighbours();
    FindCorners();
    TakeSpots();
    Steer();
    PlanVelocities();
    for (int i : active)
      if (walkers[i].onMesh) Integrate(walkers[i], dt);
    TakeSpots();
    ResolveCollisions();
    MoveAlongSurface();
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
  d.query = dtAllocNavMeshQuery();
  if (!d.query || dtStatusFailed(d.query->init(d.nav.mesh, kCrowdQueryNodes))) {
    Log::Error("nav crowd: navigation query init failed");
    return;
  }
  d.placementExtents[0] = settings.maxAgentRadius * 2.0f;
  d.placementExtents[1] = settings.maxAgentRadius * 1.5f;
  d.placementExtents[2] = settings.maxAgentRadius * 2.0f;
  if (settings.obstacleAvoidance) {
    d.avoidance = dtAllocObstacleAvoidanceQuery();
    if (!d.avoidance || !d.avoidance->init(kMaxNeighbours, 8)) {
      Log::Error("nav crowd: obstacle avoidance init failed");
      return;
    }
    d.avoidanceParams = NavAvoidanceParams();
  }
  d.walkers = std::vector<Walker>(static_cast<size_t>(settings.maxAgents));
  d.inUse.assign(static_cast<size_t>(settings.maxAgents), 0);
  d.ready = true;
}

NavCrowd::~NavCrowd() = default;

AgentId NavCrowd::AddAgent(Vec3 position, float radius, float speed, float acceleration, float stoppingDistance) {
  LibraryMeter::Scope metered(LibraryMeter::CrowdCommand);
  Impl& d = *impl_;
  if (!d.ready) {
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
  // A warped agent starts afresh at the new place: a clean corridor, at rest.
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
  Walker* w = d.WalkerOf(*a);
  bool usable = w && w->onMesh && path.status != NavPathStatus::Invalid && !path.polygons.empty() &&
                !path.corners.empty() && path.polygons.front() == w->corridor.getFirstPoly();
  for (size_t i = 0; usable && i < path.polygons.size(); ++i)
    usable = d.query->isValidPolyRef(path.polygons[i], &d.nav.walkFilter);
  if (!usable) return SetDestination(id, destination);
  const Vec3 end = path.corners.back();
  a->destination = end;
  a->destinationRef = path.polygons.back();
  a->hasDestination = true;
  float target[3];
  ToDt(end, target);
  w->corridor.setCorridor(target, path.polygons.data(),
                          std::min(static_cast<int>(path.polygons.size()), kMaxPathPolys));
  w->boundary.reset();
  w->targetRef = a->destinationRef;
  dtVcopy(w->targetPos, target);
  w->targetReplanTime = 0;
  w->target = Target::Valid;
  d.Brake(*a, *w);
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
  if (Walker* w = d.WalkerOf(*a)) d.Brake(*a, *w);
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
  if (Walker* w = d.WalkerOf(*a)) d.Brake(*a, *w);
}

Vec3 NavCrowd::Position(AgentId id) const {
  Impl::Agent* a = impl_->Find(id, "Position");
  if (!a) return {};
  const Walker* w = impl_->WalkerOf(*a);
  return w ? FromDt(w->npos) : a->position;
}

Vec3 NavCrowd::Velocity(AgentId id) const {
  Impl::Agent* a = impl_->Find(id, "Velocity");
  const Walker* w = a ? impl_->WalkerOf(*a) : nullptr;
  return w ? FromDt(w->vel) : Vec3{};
}

Vec3 NavCrowd::DesiredVelocity(AgentId id) const {
  Impl::Agent* a = impl_->Find(id, "DesiredVelocity");
  const Walker* w = a ? impl_->WalkerOf(*a) : nullptr;
  return w ? FromDt(w->dvel) : Vec3{};
}

Vec3 NavCrowd::Heading(AgentId id) const {
  Impl::Agent* a = impl_->Find(id, "Heading");
  return a ? a->heading : Vec3{0, 0, 1};
}

float NavCrowd::RemainingDistance(AgentId id) const {
  Impl& d = *impl_;
  Impl::Agent* a = d.Find(id, "RemainingDistance");
  if (!a || !a->hasDestination) return 0;
  const Walker* w = d.WalkerOf(*a);
  if (!w || w->corridor.getPathCount() == 0) return 0;
  float distance = 0;
  if (Impl::CornerDistance(*w, &distance)) return distance;
  // Only a few corners are kept; walk the whole corridor for the rest.
  float corners[kMaxRemainingPolys * 3];
  int count = 0;
  nav_detail::StraightPath(*d.query, w->npos, w->corridor.getTarget(), w->corridor.getPath(),
                           w->corridor.getPathCount(), corners, nullptr, nullptr, &count, kMaxRemainingPolys);
  distance = 0;
  const float* from = w->npos;
  for (int i = 0; i < count; ++i) {
    distance += dtVdist(from, corners + i * 3);
    from = corners + i * 3;
  }
  return distance;
}

bool NavCrowd::HasPath(AgentId id) const {
  Impl::Agent* a = impl_->Find(id, "HasPath");
  if (!a || !a->hasDestination) return false;
  const Walker* w = impl_->WalkerOf(*a);
  return w && w->target != Target::None && w->target != Target::Failed && w->corridor.getPathCount() > 0;
}

NavPathStatus NavCrowd::PathStatus(AgentId id) const {
  Impl::Agent* a = impl_->Find(id, "PathStatus");
  if (!a || !HasPath(id)) return NavPathStatus::Invalid;
  const Walker* w = impl_->WalkerOf(*a);
  return w->corridor.getLastPoly() == a->destinationRef ? NavPathStatus::Complete : NavPathStatus::Partial;
}

int NavCrowd::AgentCount() const { return impl_->liveCount; }
const NavCrowdSettings& NavCrowd::Settings() const { return impl_->settings; }

void NavCrowd::Update(float dt) {
  LibraryMeter::Scope metered(LibraryMeter::CrowdUpdate);
  Impl& d = *impl_;
  if (!d.ready) return;
  if (!Finite(dt) || dt <= 0) {
    Log::Warning("nav crowd: Update with dt " + std::to_string(dt) + " ignored");
    return;
  }
  if (d.nav.doorVersion != d.seenDoorVersion) {
    d.seenDoorVersion = d.nav.doorVersion;
    d.ReplanAfterDoorChange();
  }
  d.Step(dt);
  for (Impl::Agent& a : d.agents) {
    if (!a.used || !a.enabled) continue;
    Walker& w = d.walkers[a.crowdIndex];
    a.position = FromDt(w.npos);
    const Vec3 flat{w.vel[0], 0, w.vel[2]};
    if (flat.SqrMagnitude() > 1e-4f) a.heading = flat.Normalized();
    d.Brake(a, w);
  }
}

}  // namespace engine
