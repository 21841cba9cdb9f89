/*
 * Checks the settings and the level geometry, gathers ground and obstacles into one triangle list
 * and runs it through Recast's voxel stages: heightfield, compact field, regions, contours,
 * polygons. The polygons are packed into one Detour tile, which goes into a NavMesh together with
 * its query, filters and door lists. Each stage needs the finished output of the one before it,
 * and a failing stage ends the build with a text in place of a mesh. Door boxes add no triangles;
 * they relabel floor that is already there.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/nav/NavMeshImpl.h"

namespace engine {
namespace {

// A single-tile mesh: beyond this many cells memory and build time stop being "small".
constexpr long long kMaxGridCells = 16LL * 1024 * 1024;

// Keeps Recast's last error text so a failed step can be reported in words.
class BuildContext : public rcContext {
 public:
  // Passing true turns logging on; with it off, rcContext returns before it reaches doLog and no
  // error text would be kept.
  BuildContext() : rcContext(true) {}
  std::string lastError;

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category == RC_LOG_ERROR) lastError.assign(msg, static_cast<size_t>(std::max(len, 0)));
  }
};

// Recast's objects come from its own allocator, so each type is paired with its rcFree function.
// Held in a unique_ptr, they are released on every early return from Build.
struct HeightfieldDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vec3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }

std::string Text(Vec3 v) {
  // Each %g prints at most about 12 characters, as in -1.17549e-38, so three numbers with their
  // punctuation fit well within 96 bytes.
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%g, %g, %g)", v.x, v.y, v.z);
  return buf;
}

// Empty when the box is usable, otherwise why not.
std::string CheckBox(const NavBox& b) {
  // Finiteness is tested before the signs because a NaN compares false with 0 and would pass the
  // next check. The text is a fragment: Build puts the kind and number of the box in front of it.
  if (!Finite(b.center) || !Finite(b.halfExtents) || !Finite(b.yawDegrees)) return "is not finite";
  if (b.halfExtents.x < 0 || b.halfExtents.y < 0 || b.halfExtents.z < 0)
    return "has negative half extents " + Text(b.halfExtents);
  return {};
}

// Corners 0-3 are the bottom ring, 4-7 the top ring, both in the same turning order.
void BoxCorners(const NavBox& b, Vec3 out[8]) {
  // With a yaw of 90 degrees, c is 0 and s is 1. For half extents of 2 on x and 1 on z, corner 0
  // starts at the local offset (-2, -1) and lands at (-1, 2) from the centre.
  const float yaw = b.yawDegrees * kDeg2Rad;
  const float c = std::cos(yaw), s = std::sin(yaw);
  const float sx[4] = {-1, 1, 1, -1};
  const float sz[4] = {-1, -1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    const float lx = sx[i] * b.halfExtents.x, lz = sz[i] * b.halfExtents.z;
    // Yaw about +Y, left-handed: +Z turns toward +X.
    const float wx = lx * c + lz * s, wz = -lx * s + lz * c;
    out[i] = {b.center.x + wx, b.center.y - b.halfExtents.y, b.center.z + wz};
    out[i + 4] = {b.center.x + wx, b.center.y + b.halfExtents.y, b.center.z + wz};
  }
}

// Flat arrays in the layout Recast takes: three floats per vertex, three indices per triangle and
// one area per triangle. AddTriangle grows the last two together, so areas.size() is also the
// triangle count.
struct TriangleSoup {
  std::vector<float> verts;
  std::vector<int> tris;
  std::vector<unsigned char> areas;

  int AddVertex(Vec3 v) {
    verts.insert(verts.end(), {v.x, v.y, v.z});
    return static_cast<int>(verts.size() / 3 - 1);
  }
  void AddTriangle(int a, int b, int c, unsigned char area) {
    tris.insert(tris.end(), {a, b, c});
    areas.push_back(area);
  }
  // Adds 8 vertices and 12 triangles. Just the top face gets topArea; the bottom and the sides are
  // null area. The areas are handed to Recast ready made, so the winding of these faces does not
  // decide what is walkable.
  void AddBox(const NavBox& box, unsigned char topArea) {
    Vec3 corners[8];
    BoxCorners(box, corners);
    int base = -1;
    for (const Vec3& v : corners) {
      int index = AddVertex(v);
      if (base < 0) base = index;
    }
    auto quad = [&](int a, int b, int c, int d, unsigned char area) {
      AddTriangle(base + a, base + b, base + c, area);
      AddTriangle(base + a, base + c, base + d, area);
    };
    quad(4, 7, 6, 5, topArea);  // top
    quad(0, 1, 2, 3, RC_NULL_AREA);
    // The modulo closes the ring: for i = 3, j is 0 and the side is made of corners 3, 0, 4 and 7.
    for (int i = 0; i < 4; ++i) {
      int j = (i + 1) % 4;
      quad(i, j, j + 4, i + 4, RC_NULL_AREA);
    }
  }
};

// Starts inside out, with min above max, so the first point added sets both ends.
struct Bounds {
  float min[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::max()};
  // This is lowest() and not min(), which for float is the smallest positive value and would give
  // wrong bounds to ground lying wholly at negative coordinates.
  float max[3] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                  std::numeric_limits<float>::lowest()};
  void Add(Vec3 v) {
    const float p[3] = {v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
      min[i] = std::min(min[i], p[i]);
      max[i] = std::max(max[i], p[i]);
    }
  }
  void AddHeight(float y) {
    min[1] = std::min(min[1], y);
    max[1] = std::max(max[1], y);
  }
};

// Marks the spans whose floor lies inside the box (allowing a climb's worth below it).
void MarkBox(rcContext* ctx, const NavBox& box, float below, float above, unsigned char area,
             rcCompactHeightfield& chf) {
  Vec3 corners[8];
  BoxCorners(box, corners);
  // Recast takes just the x and z outline from the ring; the vertical range comes from the two
  // heights. For a centre at y = 1, a half height of 1, below 0.4 and above 0.1, floors from -0.4
  // to 2.1 are marked. Cells that are already null are skipped, so marking never brings back
  // removed ground.
  float ring[12];
  for (int i = 0; i < 4; ++i) ToDt(corners[i], ring + i * 3);
  rcMarkConvexPolyArea(ctx, ring, 4, box.center.y - box.halfExtents.y - below,
                       box.center.y + box.halfExtents.y + above, area, chf);
}

NavBuildResult Fail(std::string error) {
  NavBuildResult result;
  result.error = "nav build: " + std::move(error);
  return result;
}

std::string CheckSettings(const NavBuildSettings& s) {
  const float values[] = {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlopeDegrees,
                          s.cellSize, s.cellHeight};
  for (float v : values)
    if (!Finite(v)) return "settings contain a non-finite value";
  if (!Finite(s.queryHalfExtents) || s.queryHalfExtents.x <= 0 || s.queryHalfExtents.y <= 0 ||
      s.queryHalfExtents.z <= 0)
    return "query half extents must be positive, got " + Text(s.queryHalfExtents);
  // Must come before the divisions by cell size and cell height further down.
  if (s.cellSize <= 0 || s.cellHeight <= 0) return "cell size and height must be positive";
  if (s.agentRadius < 0) return "agent radius must not be negative";
  if (s.agentMaxClimb < 0) return "agent max climb must not be negative";
  // At 90 degrees the cosine used by the slope test drops to about 0, and vertical walls would
  // count as walkable.
  if (s.agentMaxSlopeDegrees < 0 || s.agentMaxSlopeDegrees >= 90)
    return "agent max slope must be in [0, 90) degrees";
  // Recast requires a walkable height of at least 3 cells. A height of 2.0 with cells of 0.1 spans
  // 20; a height of 0.2 spans 2 and is refused.
  if (std::ceil(s.agentHeight / s.cellHeight) < 3)
    return "agent height must span at least 3 cells of height " + std::to_string(s.cellHeight);
  if (std::ceil(s.agentRadius / s.cellSize) >= 255) return "agent radius is too large for the cell size";
  return {};
}

}  // namespace

NavBuildResult NavMeshBuilder::Build(const NavGeometry& g) const {
  const NavBuildSettings& s = settings_;
  if (std::string e = CheckSettings(s); !e.empty()) return Fail(e);
  // Vertices without indices form no triangles, so they do not count as ground.
  if (g.groundBoxes.empty() && g.groundIndices.empty()) return Fail("no walkable ground given");
  // The triangle loop reads three indices at a time; with 7 of them its last round would read past
  // the end.
  if (g.groundIndices.size() % 3 != 0)
    return Fail("ground index count " + std::to_string(g.groundIndices.size()) +
                " is not a multiple of 3");

  TriangleSoup soup;
  Bounds bounds;
  for (size_t i = 0; i < g.groundBoxes.size(); ++i) {
    if (std::string e = CheckBox(g.groundBoxes[i]); !e.empty())
      return Fail("ground box " + std::to_string(i) + " " + e);
    soup.AddBox(g.groundBoxes[i], RC_WALKABLE_AREA);
  }
  for (size_t i = 0; i < g.groundVertices.size(); ++i)
    if (!Finite(g.groundVertices[i])) return Fail("ground vertex " + std::to_string(i) + " is not finite");

  // The slope limit as a bound on the normal's vertical share: 45 degrees gives about 0.707. A 30
  // degree slope has 0.866 and is walkable; a 60 degree slope has 0.5 and is not.
  const float walkableCos = std::cos(s.agentMaxSlopeDegrees * kDeg2Rad);
  // Ground indices count from 0 within their own list, but the box corners are already in the
  // soup. After two boxes this offset is 16, so ground index 0 becomes soup vertex 16. Obstacles
  // must be added later, since the bounds loop takes everything below this offset as ground.
  const int firstTriangleVertex = static_cast<int>(soup.verts.size() / 3);
  for (const Vec3& v : g.groundVertices) soup.AddVertex(v);
  for (size_t t = 0; t < g.groundIndices.size(); t += 3) {
    int idx[3];
    for (int k = 0; k < 3; ++k) {
      idx[k] = g.groundIndices[t + k];
      // Has to pass before the vertices are read below, as the indices come straight from the
      // caller.
      if (idx[k] < 0 || static_cast<size_t>(idx[k]) >= g.groundVertices.size())
        return Fail("ground index " + std::to_string(t + k) + " = " + std::to_string(idx[k]) +
                    " is outside the " + std::to_string(g.groundVertices.size()) + " vertices");
    }
    const Vec3 a = g.groundVertices[idx[0]], b = g.groundVertices[idx[1]], c = g.groundVertices[idx[2]];
    // Either winding counts: meshes exported from a left-handed tool face the other way.
    const Vec3 n = Vec3::Cross(b - a, c - a);
    // The length is twice the triangle's area. A degenerate triangle has almost none; the length
    // test then stops the division by zero and the triangle gets null area.
    const float len = n.Magnitude();
    const bool walkable = len > 1e-12f && std::fabs(n.y) / len >= walkableCos;
    soup.AddTriangle(firstTriangleVertex + idx[0], firstTriangleVertex + idx[1],
                     firstTriangleVertex + idx[2], walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);
  }
  // Only ground that is actually used decides the extent of the grid.
  for (size_t v = 0; v < static_cast<size_t>(firstTriangleVertex); ++v)
    bounds.Add(FromDt(&soup.verts[v * 3]));
  for (int i : g.groundIndices) bounds.Add(g.groundVertices[i]);

  for (size_t i = 0; i < g.obstacles.size(); ++i) {
    if (std::string e = CheckBox(g.obstacles[i]); !e.empty())
      return Fail("obstacle " + std::to_string(i) + " " + e);
    soup.AddBox(g.obstacles[i], RC_NULL_AREA);
    // Obstacles stretch the grid in height but not in x and z: one that reaches past the ground's
    // edge adds no cells, and the rasterizer clips what lies outside.
    bounds.AddHeight(g.obstacles[i].center.y - g.obstacles[i].halfExtents.y);
    bounds.AddHeight(g.obstacles[i].center.y + g.obstacles[i].halfExtents.y);
  }

  // Each distinct door id gets its own area so its polygons never merge with another's.
  std::map<int, unsigned char> doorAreas;
  for (size_t i = 0; i < g.doors.size(); ++i) {
    if (std::string e = CheckBox(g.doors[i].box); !e.empty())
      return Fail("door " + std::to_string(g.doors[i].id) + " " + e);
    // Boxes that share an id share an area, so the limit counts distinct ids, not boxes.
    if (!doorAreas.count(g.doors[i].id)) {
      if (static_cast<int>(doorAreas.size()) >= kNavMaxDoors)
        return Fail("more than " + std::to_string(kNavMaxDoors) + " door ids");
      // Since C++17 the right side is evaluated first, so size() does not yet include the new
      // entry. The first id gets area 1, clear of RC_NULL_AREA at 0, and the 62nd gets 62, just
      // below RC_WALKABLE_AREA at 63.
      doorAreas[g.doors[i].id] = static_cast<unsigned char>(doorAreas.size() + 1);
    }
  }

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlopeDegrees;
  // The epsilons keep 0.4 / 0.1 from landing on 3.9999 and losing a whole voxel.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight - 1e-4f));
  // Climb rounds down while height and radius round up, so rounding leans toward the larger, less
  // able agent. The default settings give a height of 20 cells, a climb of 4 and a radius of
  // ceil(2.5) = 3 cells, or 0.6 units.
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight + 1e-4f));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize - 1e-4f));
  // 12 world units expressed in cells, 60 at a cell size of 0.2. A cell size above 12 gives 0,
  // which turns the splitting of long edges off.
  cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  // Small regions: door strips must survive, so keep this below a narrow doorway's area.
  cfg.minRegionArea = 4;
  cfg.mergeRegionArea = 400;
  // Detour's polygons have room for this many vertices, and dtCreateNavMeshData rejects a larger
  // value.
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  // The two detail values are in world units, unlike the cell counts above: 1.2 and 0.1 with the
  // default cells.
  cfg.detailSampleDist = s.cellSize * 6;
  cfg.detailSampleMaxError = s.cellHeight;
  for (int i = 0; i < 3; ++i) {
    cfg.bmin[i] = bounds.min[i];
    cfg.bmax[i] = bounds.max[i];
  }
  // Some headroom above the highest floor so its clearance is measured, not clipped.
  cfg.bmax[1] += s.agentHeight;
  // Ground without width or depth, such as a single vertical wall, ends here. The negated form
  // also catches NaN.
  if (!(cfg.bmax[0] > cfg.bmin[0]) || !(cfg.bmax[2] > cfg.bmin[2]))
    return Fail("walkable ground has no horizontal extent");
  // Counted in floating point before rcCalcGridSize converts to int, so a huge level is refused
  // instead of overflowing. At a cell size of 0.2, 800 x 800 units make 16,000,000 cells and pass;
  // 1000 x 1000 make 25,000,000 and fail.
  const double cellsX = std::ceil((cfg.bmax[0] - cfg.bmin[0]) / cfg.cs);
  const double cellsZ = std::ceil((cfg.bmax[2] - cfg.bmin[2]) / cfg.cs);
  if (cellsX * cellsZ > static_cast<double>(kMaxGridCells))
    return Fail("level of " + std::to_string(cfg.bmax[0] - cfg.bmin[0]) + " x " +
                std::to_string(cfg.bmax[2] - cfg.bmin[2]) + " m is too large for cell size " +
                std::to_string(cfg.cs));
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  BuildContext ctx;
  // Captures the context by reference, so it reports what the failing step has just logged. A
  // failed allocation may leave no text, and then just the step is named.
  auto recastFail = [&](const char* step) {
    return Fail(std::string(step) + " failed" + (ctx.lastError.empty() ? "" : ": " + ctx.lastError));
  };

  std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return recastFail("heightfield creation");
  const int triangleCount = static_cast<int>(soup.areas.size());
  if (!rcRasterizeTriangles(&ctx, soup.verts.data(), static_cast<int>(soup.verts.size() / 3),
                            soup.tris.data(), soup.areas.data(), triangleCount, *solid, cfg.walkableClimb))
    return recastFail("rasterization");
  // This filter can make spans walkable, low obstacle tops among them, while the next two only
  // take walkability away. They must therefore run after it and see its result.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return recastFail("compact heightfield");
  // The compact field holds what the later stages need, so the larger solid field is freed before
  // they allocate.
  solid.reset();

  // Rasterized boxes are hollow: clear their floor and low tops before erosion grows them by
  // the agent radius, or the inside of a pillar becomes an island one can be snapped onto.
  for (const NavBox& box : g.obstacles) MarkBox(&ctx, box, s.agentMaxClimb, s.cellHeight, RC_NULL_AREA, *chf);
  // Removes the cells nearer than the radius to a null cell or a border, so a path can treat the
  // agent as a point. Radius 0 leaves nothing to erode.
  if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
    return recastFail("erosion");
  // Doors label the cells that survived erosion. Where two boxes overlap, the later one wins.
  for (const NavDoorArea& door : g.doors)
    MarkBox(&ctx, door.box, s.agentMaxClimb, s.cellHeight, doorAreas[door.id], *chf);

  // rcBuildRegions floods outward along these distances, so they must exist first.
  if (!rcBuildDistanceField(&ctx, *chf)) return recastFail("distance field");
  // The border is 0 because a single tile has no neighbours to match. Regions merge only when
  // their areas are equal, which keeps a small door region out of the ground around it.
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return recastFail("regions");

  std::unique_ptr<rcContourSet, ContourDeleter> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
    return recastFail("contours");
  // Recast does not treat an empty result as an error, so it is tested separately and given its
  // own text.
  if (cset->nconts == 0) return Fail("no walkable area is left once obstacles and the agent radius are applied");

  std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return recastFail("polygon mesh");
  std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return recastFail("detail mesh");
  if (pmesh->npolys == 0) return Fail("no walkable area is left once obstacles and the agent radius are applied");
  // Polygons store 16-bit vertex indices with 0xffff reserved, and Detour refuses such a mesh.
  // Testing here lets the message name the cause.
  if (pmesh->nverts >= 0xffff)
    return Fail("mesh has " + std::to_string(pmesh->nverts) + " vertices, more than one tile holds");

  // Recast leaves the flags at 0, and a Detour filter passes a polygon only if it shares a bit
  // with the include flags. Unset polygons would be invisible to every query. Doors start out
  // walkable.
  for (int i = 0; i < pmesh->npolys; ++i)
    pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kNavWalkable : (kNavWalkable | kNavDoor);

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // The agent's sizes are world units here, not the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  // Detour allocates this block, and it belongs to this function until the mesh takes it over.
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Fail("Detour mesh data creation failed");

  auto impl = std::make_unique<NavMesh::Impl>();
  impl->settings = s;
  impl->mesh = dtAllocNavMesh();
  if (!impl->mesh) {
    dtFree(data);
    return Fail("out of memory for the Detour mesh");
  }
  // DT_TILE_FREE_DATA hands the block to the mesh once init succeeds; on failure it must still be
  // freed here.
  if (dtStatusFailed(impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return Fail("Detour mesh init failed");
  }
  // From here on the mesh owns the data. An early return destroys impl, whose destructor frees
  // both query and mesh, so a dtFree would free the block twice.
  impl->query = dtAllocNavMeshQuery();
  if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh, 2048)))
    return Fail("Detour query init failed");

  impl->walkFilter.setIncludeFlags(kNavWalkable);
  impl->walkFilter.setExcludeFlags(kNavClosed);
  // A polygon that has kNavDoor but not kNavWalkable shares no bit with the walk filter, yet still
  // passes this one.
  impl->locateFilter.setIncludeFlags(kNavWalkable | kNavDoor);
  impl->locateFilter.setExcludeFlags(0);

  std::map<unsigned char, int> areaToDoor;
  for (const auto& [id, area] : doorAreas) {
    // The bare lookup creates an empty entry, so a door without polygons is still known to the
    // mesh and can be warned about below.
    impl->doors[id];
    areaToDoor[area] = id;
  }
  // The const pointer matters: getTile's non-const overload is private in dtNavMesh.
  const dtNavMesh* mesh = impl->mesh;
  const dtMeshTile* tile = mesh->getTile(0);
  const dtPolyRef base = mesh->getPolyRefBase(tile);
  for (int i = 0; i < tile->header->polyCount; ++i) {
    const dtPoly& poly = tile->polys[i];
    if (poly.getType() != DT_POLYTYPE_GROUND) continue;
    auto it = areaToDoor.find(poly.getArea());
    // A polygon's reference is the tile's base with the polygon index in its lowest bits.
    if (it != areaToDoor.end()) impl->doors[it->second].polys.push_back(base | static_cast<dtPolyRef>(i));
  }
  for (const auto& [id, door] : impl->doors)
    if (door.polys.empty()) Log::Warning("nav build: door " + std::to_string(id) + " covers no walkable ground");
  impl->polygonCount = tile->header->polyCount;

  NavBuildResult result;
  result.mesh.reset(new NavMesh(std::move(impl)));
  return result;
}

}  // namespace engine
