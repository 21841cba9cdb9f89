// The string-pulled path through a corridor of polygons, as Detour's findStraightPath and
// dtPathCorridor::findCorners give it, bit for bit, at a fraction of their cost. Detour finds the
// nearest point on the first and last polygon by measuring every edge before it looks whether
// the point lies inside at all; a walking agent and its goal always do, and a crowd asks for its
// corners every step. Private to the nav library (Detour types).
#pragma once

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

namespace engine::nav_detail {

// The nearest point on a path's last polygon to its end, kept by whoever asks again with the
// same end (a walking agent's goal): the same polygon and the same point give the same answer.
struct KnownEnd {
  dtPolyRef ref = 0;
  float pos[3] = {};
  float closest[3] = {};
};

// findStraightPath without options. A path with a polygon it cannot read, an off-mesh link or a
// portal clipped at a tile border is handed to Detour's own routine.
dtStatus StraightPath(const dtNavMeshQuery& query, const float* startPos, const float* endPos, const dtPolyRef* path,
                      int pathSize, float* straightPath, unsigned char* straightPathFlags, dtPolyRef* straightPathRefs,
                      int* straightPathCount, int maxStraightPath, KnownEnd* knownEnd = nullptr);

// dtPathCorridor::findCorners: the first corners from the corridor's position toward its target,
// without those within a centimetre of the position.
int FindCorners(const dtPathCorridor& corridor, const dtNavMeshQuery& query, float* cornerVerts,
                unsigned char* cornerFlags, dtPolyRef* cornerPolys, int maxCorners, KnownEnd* knownEnd = nullptr);

}  // namespace engine::nav_detail
