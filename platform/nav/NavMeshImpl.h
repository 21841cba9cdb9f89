// Detour state behind a NavMesh. Private to the nav library: only its .cpp files include this
// (and the benchmarks' library reference), so Detour headers never reach game code.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/nav/NavMesh.h"

namespace engine {

// Polygon flags. A closed door drops kNavWalkable, so the walk filter skips it while the
// locate filter still finds it (a goal inside a closed door is then reported as unreached).
enum : unsigned short {
  kNavWalkable = 1 << 0,
  kNavDoor = 1 << 1,
  kNavClosed = 1 << 2,
};

// Area ids: plain ground uses Recast's walkable area; each door gets one id below it.
constexpr unsigned char kNavGroundArea = 63;
constexpr int kNavMaxDoors = 62;

// The longest corridor a mesh's path search returns.
constexpr int kNavMeshPathPolys = 256;

struct NavMesh::Impl {
  struct Door {
    std::vector<dtPolyRef> polys;
    bool open = true;
  };

  ~Impl() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }

  // The polygon nearest to `point` among all polygons (the locate filter) and the closest spot
  // on it. Remembered by the exact point asked: in a frame every chaser asks for a path to the
  // same heroine position, and an agent at rest asks from the same place frame after frame.
  dtPolyRef Locate(const float* point, float* nearest);

  struct Corridor {
    float start[3], end[3];  // on their polygons
    dtPolyRef polys[kNavMeshPathPolys];
    int count = 0;
    bool partial = false;  // stops short of the end's polygon
  };
  bool Search(Vec3 start, Vec3 end, Corridor& out);

  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;  // scratch state; the mesh's queries are single threaded
  dtQueryFilter walkFilter;         // what an agent may cross right now
  dtQueryFilter locateFilter;       // every polygon, open or closed
  std::map<int, Door> doors;
  // Bumped whenever a door changes so crowds know to re-plan.
  std::uint64_t doorVersion = 0;
  NavBuildSettings settings;
  int polygonCount = 0;

 private:
  struct Located {
    bool used = false;
    std::uint64_t doorVersion = 0;
    float point[3] = {};
    float nearest[3] = {};
    dtPolyRef ref = 0;
  };
  std::array<Located, 64> located_;
};

// The Detour state of a mesh, for tests that hold the library's own routines to Detour's.
struct NavMeshInternals {
  static NavMesh::Impl& Of(const NavMesh& mesh) { return *mesh.impl_; }
};

// How an agent of a given radius walks in a crowd: neighbours within a few body widths are enough
// for separation and contact; corridors are shortened by sight over this many radii; the weight
// of the push away from neighbours.
constexpr float kNavNeighbourRangePerRadius = 8.0f;
constexpr float kNavShortcutRangePerRadius = 30.0f;
constexpr float kNavSeparationWeight = 2.0f;

// Velocity sampling for agents that avoid each other: the cheapest adaptive sampling that still
// steers around a neighbour.
inline dtObstacleAvoidanceParams NavAvoidanceParams() {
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
  return params;
}

inline Vec3 FromDt(const float* v) { return {v[0], v[1], v[2]}; }
inline void ToDt(Vec3 v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

}  // namespace engine
