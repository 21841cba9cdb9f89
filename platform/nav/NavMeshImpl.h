// Detour state behind a NavMesh. Private to the nav library: only its .cpp files include this
// (and the benchmarks' library reference), so Detour headers never reach game code.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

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

inline Vec3 FromDt(const float* v) { return {v[0], v[1], v[2]}; }
inline void ToDt(Vec3 v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

}  // namespace engine
