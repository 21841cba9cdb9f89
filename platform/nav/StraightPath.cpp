#include "platform/nav/StraightPath.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <cstring>

namespace engine::nav_detail {

namespace {

struct Polygon {
  dtPolyRef ref = 0;
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
};

bool Read(const dtNavMesh& mesh, dtPolyRef ref, Polygon& out) {
  out.ref = ref;
  return dtStatusSucceed(mesh.getTileAndPolyByRef(ref, &out.tile, &out.poly));
}

// Detour's closestPointOnPolyBoundary, asking first whether the point is inside (Detour's test
// of the same name and formula), which is all it takes for a point on the polygon.
bool ClosestOnBoundary(const dtNavMeshQuery& query, const Polygon& p, const float* pos, float* closest) {
  float verts[DT_VERTS_PER_POLYGON * 3];
  const int count = p.poly->vertCount;
  for (int i = 0; i < count; ++i) dtVcopy(&verts[i * 3], &p.tile->verts[p.poly->verts[i] * 3]);
  if (dtPointInPolygon(pos, verts, count)) {
    dtVcopy(closest, pos);
    return true;
  }
  return dtStatusSucceed(query.closestPointOnPolyBoundary(p.ref, pos, closest));
}

// The shared edge from one ground polygon to the next; false for what only Detour's own routine
// handles (no link between them, an off-mesh link, a portal clipped at a tile border).
bool PortalPoints(const Polygon& from, const Polygon& to, float* left, float* right) {
  if (from.poly->getType() == DT_POLYTYPE_OFFMESH_CONNECTION || to.poly->getType() == DT_POLYTYPE_OFFMESH_CONNECTION)
    return false;
  const dtLink* link = nullptr;
  for (unsigned int i = from.poly->firstLink; i != DT_NULL_LINK; i = from.tile->links[i].next) {
    if (from.tile->links[i].ref == to.ref) {
      link = &from.tile->links[i];
      break;
    }
  }
  if (!link || (link->side != 0xff && (link->bmin != 0 || link->bmax != 255))) return false;
  const int v0 = from.poly->verts[link->edge];
  const int v1 = from.poly->verts[(link->edge + 1) % static_cast<int>(from.poly->vertCount)];
  dtVcopy(left, &from.tile->verts[v0 * 3]);
  dtVcopy(right, &from.tile->verts[v1 * 3]);
  return true;
}

// Detour's dtVequal, whose threshold is a function-local static it checks on every call.
bool Same(const float* a, const float* b) {
  constexpr float kThreshold = (1.0f / 16384.0f) * (1.0f / 16384.0f);
  return dtVdistSqr(a, b) < kThreshold;
}

struct Output {
  float* verts;
  unsigned char* flags;
  dtPolyRef* refs;
  int* count;
  int max;

  // Detour's appendVertex: a point on the last one only updates its flags and polygon.
  dtStatus Append(const float* pos, unsigned char flag, dtPolyRef ref) const {
    if (*count > 0 && Same(&verts[(*count - 1) * 3], pos)) {
      if (flags) flags[*count - 1] = flag;
      if (refs) refs[*count - 1] = ref;
      return DT_IN_PROGRESS;
    }
    dtVcopy(&verts[*count * 3], pos);
    if (flags) flags[*count] = flag;
    if (refs) refs[*count] = ref;
    ++*count;
    if (*count >= max) return DT_SUCCESS | DT_BUFFER_TOO_SMALL;
    if (flag == DT_STRAIGHTPATH_END) return DT_SUCCESS;
    return DT_IN_PROGRESS;
  }
};

}  // namespace

dtStatus StraightPath(const dtNavMeshQuery& query, const float* startPos, const float* endPos, const dtPolyRef* path,
                      int pathSize, float* straightPath, unsigned char* straightPathFlags, dtPolyRef* straightPathRefs,
                      int* straightPathCount, int maxStraightPath, KnownEnd* knownEnd) {
  const auto detour = [&] {
    return query.findStraightPath(startPos, endPos, path, pathSize, straightPath, straightPathFlags, straightPathRefs,
                                  straightPathCount, maxStraightPath, 0);
  };
  const dtNavMesh* mesh = query.getAttachedNavMesh();
  if (!mesh || !startPos || !endPos || !path || pathSize <= 0 || !path[0] || maxStraightPath <= 0 ||
      !straightPath || !straightPathCount || !dtVisfinite(startPos) || !dtVisfinite(endPos))
    return detour();
  Polygon first, last;
  float closestStart[3], closestEnd[3];
  if (!Read(*mesh, path[0], first) || !Read(*mesh, path[pathSize - 1], last) ||
      !ClosestOnBoundary(query, first, startPos, closestStart))
    return detour();
  if (knownEnd && knownEnd->ref == last.ref && std::memcmp(knownEnd->pos, endPos, sizeof knownEnd->pos) == 0) {
    dtVcopy(closestEnd, knownEnd->closest);
  } else {
    if (!ClosestOnBoundary(query, last, endPos, closestEnd)) return detour();
    if (knownEnd) {
      knownEnd->ref = last.ref;
      dtVcopy(knownEnd->pos, endPos);
      dtVcopy(knownEnd->closest, closestEnd);
    }
  }

  *straightPathCount = 0;
  const Output out{straightPath, straightPathFlags, straightPathRefs, straightPathCount, maxStraightPath};
  dtStatus status = out.Append(closestStart, DT_STRAIGHTPATH_START, path[0]);
  if (status != DT_IN_PROGRESS) return status;

  if (pathSize > 1) {
    // The funnel: an apex and the left and right edges seen from it, narrowed portal by portal;
    // when one side crosses the other, that side's point becomes a corner and the new apex.
    float apex[3], portalLeft[3], portalRight[3];
    dtVcopy(apex, closestStart);
    dtVcopy(portalLeft, apex);
    dtVcopy(portalRight, apex);
    int apexIndex = 0, leftIndex = 0, rightIndex = 0;
    dtPolyRef leftRef = path[0], rightRef = path[0];
    Polygon from = first, to;
    int i = 0;
    // One side's point becomes a corner and the new apex; the walk goes on from its portal.
    const auto turn = [&](const float* corner, int index, dtPolyRef ref) {
      dtVcopy(apex, corner);
      apexIndex = index;
      status = out.Append(apex, ref ? 0 : DT_STRAIGHTPATH_END, ref);
      dtVcopy(portalLeft, apex);
      dtVcopy(portalRight, apex);
      leftIndex = rightIndex = apexIndex;
      i = apexIndex;
      return status == DT_IN_PROGRESS;
    };
    for (; i < pathSize; ++i) {
      float left[3], right[3];
      if (i + 1 < pathSize) {
        if (from.ref != path[i] && !Read(*mesh, path[i], from)) return detour();
        if (!Read(*mesh, path[i + 1], to) || !PortalPoints(from, to, left, right)) return detour();
        from = to;
        // Starting right at the portal: pass it.
        if (i == 0) {
          float t;
          if (dtDistancePtSegSqr2D(apex, left, right, t) < dtSqr(0.001f)) continue;
        }
      } else {
        dtVcopy(left, closestEnd);
        dtVcopy(right, closestEnd);
      }

      if (dtTriArea2D(apex, portalRight, right) <= 0.0f) {
        if (Same(apex, portalRight) || dtTriArea2D(apex, portalLeft, right) > 0.0f) {
          dtVcopy(portalRight, right);
          rightRef = i + 1 < pathSize ? path[i + 1] : 0;
          rightIndex = i;
        } else {
          if (!turn(portalLeft, leftIndex, leftRef)) return status;
          continue;
        }
      }

      if (dtTriArea2D(apex, portalLeft, left) >= 0.0f) {
        if (Same(apex, portalLeft) || dtTriArea2D(apex, portalRight, left) < 0.0f) {
          dtVcopy(portalLeft, left);
          leftRef = i + 1 < pathSize ? path[i + 1] : 0;
          leftIndex = i;
        } else {
          if (!turn(portalRight, rightIndex, rightRef)) return status;
          continue;
        }
      }
    }
  }

  out.Append(closestEnd, DT_STRAIGHTPATH_END, 0);
  return DT_SUCCESS | (*straightPathCount >= maxStraightPath ? DT_BUFFER_TOO_SMALL : 0);
}

int FindCorners(const dtPathCorridor& corridor, const dtNavMeshQuery& query, float* cornerVerts,
                unsigned char* cornerFlags, dtPolyRef* cornerPolys, int maxCorners, KnownEnd* knownEnd) {
  constexpr float kMinTargetDistance = 0.01f;
  int count = 0;
  StraightPath(query, corridor.getPos(), corridor.getTarget(), corridor.getPath(), corridor.getPathCount(), cornerVerts,
               cornerFlags, cornerPolys, &count, maxCorners, knownEnd);
  while (count > 0) {
    if ((cornerFlags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) ||
        dtVdist2DSqr(&cornerVerts[0], corridor.getPos()) > dtSqr(kMinTargetDistance))
      break;
    --count;
    if (count > 0) {
      std::memmove(cornerFlags, cornerFlags + 1, sizeof(unsigned char) * count);
      std::memmove(cornerPolys, cornerPolys + 1, sizeof(dtPolyRef) * count);
      std::memmove(cornerVerts, cornerVerts + 3, sizeof(float) * 3 * count);
    }
  }
  for (int i = 0; i < count; ++i) {
    if (cornerFlags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) {
      count = i + 1;
      break;
    }
  }
  return count;
}

}  // namespace engine::nav_detail
