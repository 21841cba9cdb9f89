// The nav library's string-pulled paths and corridor corners held to Detour's own routines, bit
// for bit, on random paths through two rooms with pillars: ends on their polygons and off them,
// short output buffers, a path with a polygon that cannot be read, a goal asked for again.
#include <DetourPathCorridor.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "NavTestLevels.h"
#include "platform/nav/NavMeshImpl.h"
#include "platform/nav/StraightPath.h"

namespace {

using engine::NavMeshInternals;
using namespace navtest;

constexpr int kMaxPolys = 256;

struct Straight {
  dtStatus status = 0;
  int count = 0;
  std::vector<float> verts;
  std::vector<unsigned char> flags;
  std::vector<dtPolyRef> refs;

  explicit Straight(int max) : verts(static_cast<size_t>(max) * 3), flags(static_cast<size_t>(max)), refs(static_cast<size_t>(max)) {}
};

// Same status, count and points, bit for bit.
::testing::AssertionResult Same(const Straight& ours, const Straight& detour) {
  if (ours.status != detour.status || ours.count != detour.count)
    return ::testing::AssertionFailure() << "status " << ours.status << " vs " << detour.status << ", count "
                                         << ours.count << " vs " << detour.count;
  const size_t n = static_cast<size_t>(ours.count);
  if (std::memcmp(ours.verts.data(), detour.verts.data(), n * 3 * sizeof(float)) != 0 ||
      std::memcmp(ours.flags.data(), detour.flags.data(), n) != 0 ||
      std::memcmp(ours.refs.data(), detour.refs.data(), n * sizeof(dtPolyRef)) != 0)
    return ::testing::AssertionFailure() << "points differ";
  return ::testing::AssertionSuccess();
}

class StraightPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<NavBox> pillars;
    for (int i = 0; i < 6; ++i)
      pillars.push_back({{Uniform(-3.5f, 3.5f), 1, Uniform(1.5f, 18.5f)}, {Uniform(0.2f, 0.8f), 1, Uniform(0.2f, 0.8f)}, Uniform(0, 80)});
    mesh_ = Build(TwoRooms(pillars));
    ASSERT_TRUE(mesh_);
  }

  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
  dtNavMeshQuery& Query() const { return *NavMeshInternals::Of(*mesh_).query; }
  const dtQueryFilter& Filter() const { return NavMeshInternals::Of(*mesh_).walkFilter; }

  // A random spot and the polygon under it, with the nearest point on that polygon.
  bool Spot(float* raw, float* onMesh, dtPolyRef& ref) {
    raw[0] = Uniform(-5.5f, 5.5f);
    raw[1] = Uniform(-0.2f, 0.4f);
    raw[2] = Uniform(-0.5f, 20.5f);
    const float extents[3] = {1.5f, 1.5f, 1.5f};
    ref = 0;
    Query().findNearestPoly(raw, extents, &Filter(), &ref, onMesh);
    return ref != 0;
  }

  // A path between two random spots, searched by Detour.
  struct Path {
    float rawStart[3], rawEnd[3], start[3], end[3];
    dtPolyRef startRef = 0, endRef = 0;
    dtPolyRef polys[kMaxPolys];
    int count = 0;
  };
  bool RandomPath(Path& p) {
    if (!Spot(p.rawStart, p.start, p.startRef) || !Spot(p.rawEnd, p.end, p.endRef)) return false;
    p.count = 0;
    Query().findPath(p.startRef, p.endRef, p.start, p.end, &Filter(), p.polys, &p.count, kMaxPolys);
    return p.count > 0;
  }

  // Ours and Detour's straight path over the same polygons; `points` gets the length of Detour's.
  ::testing::AssertionResult MatchesDetour(const float* from, const float* to, const dtPolyRef* path, int count,
                                           int limit, int* points = nullptr) const {
    Straight ours(limit), detour(limit);
    ours.status = engine::nav_detail::StraightPath(Query(), from, to, path, count, ours.verts.data(), ours.flags.data(),
                                                   ours.refs.data(), &ours.count, limit);
    detour.status = Query().findStraightPath(from, to, path, count, detour.verts.data(), detour.flags.data(),
                                             detour.refs.data(), &detour.count, limit, 0);
    if (points) *points = detour.count;
    return Same(ours, detour);
  }

  std::mt19937 rng_{11};
  std::unique_ptr<engine::NavMesh> mesh_;
};

TEST_F(StraightPathTest, PathsMatchDetoursBitForBit) {
  const int limits[] = {1, 2, 3, 4, 64};
  int compared = 0, offPolygon = 0, cornered = 0;
  for (int round = 0; round < 1500; ++round) {
    Path p;
    if (!RandomPath(p)) continue;
    // Mostly ends on their polygons, as agents and goals are; now and then points beside them.
    const bool off = round % 4 == 0;
    const float* from = off ? p.rawStart : p.start;
    const float* to = off ? p.rawEnd : p.end;
    for (int limit : limits) {
      SCOPED_TRACE("round " + std::to_string(round) + ", at most " + std::to_string(limit) + " points");
      int points = 0;
      ASSERT_TRUE(MatchesDetour(from, to, p.polys, p.count, limit, &points));
      ++compared;
      offPolygon += off;
      cornered += limit == 64 && points > 2;
    }
  }
  EXPECT_GT(compared, 3000);
  EXPECT_GT(offPolygon, 500);
  EXPECT_GT(cornered, 100) << "the pillars must bend enough paths";
}

TEST_F(StraightPathTest, AnUnreadablePolygonEndsThePathAsDetoursDoes) {
  float start[3], end[3];
  dtPolyRef startRef = 0, endRef = 0;
  dtPolyRef path[kMaxPolys];
  int count = 0;
  // Corner to corner of the two rooms: a path of several polygons.
  const float a[3] = {-4.5f, 0, 0.5f}, b[3] = {4.5f, 0, 19.5f}, extents[3] = {1, 1, 1};
  Query().findNearestPoly(a, extents, &Filter(), &startRef, start);
  Query().findNearestPoly(b, extents, &Filter(), &endRef, end);
  Query().findPath(startRef, endRef, start, end, &Filter(), path, &count, kMaxPolys);
  ASSERT_GE(count, 4);
  for (int bad : {1, count - 1}) {
    SCOPED_TRACE("unreadable polygon at " + std::to_string(bad));
    dtPolyRef broken[kMaxPolys];
    std::memcpy(broken, path, sizeof(dtPolyRef) * static_cast<size_t>(count));
    broken[bad] = 0xdeadbeef;
    EXPECT_TRUE(MatchesDetour(start, end, broken, count, 64));
  }
}

TEST_F(StraightPathTest, CorridorCornersMatchDetoursAlongTheWalk) {
  constexpr int kCorners = 4;
  int compared = 0;
  // Kept from walk to walk, as a crowd keeps it per agent: each new goal must replace it.
  engine::nav_detail::KnownEnd knownEnd;
  for (int walk = 0; walk < 60; ++walk) {
    Path p;
    if (!RandomPath(p)) continue;
    dtPathCorridor corridor;
    ASSERT_TRUE(corridor.init(kMaxPolys));
    corridor.reset(p.startRef, p.start);
    corridor.setCorridor(p.end, p.polys, p.count);
    // Walk toward the first corner in short steps, as an agent does, comparing at every step.
    for (int step = 0; step < 200; ++step) {
      SCOPED_TRACE("walk " + std::to_string(walk) + ", step " + std::to_string(step));
      float oursVerts[kCorners * 3], detourVerts[kCorners * 3];
      unsigned char oursFlags[kCorners], detourFlags[kCorners];
      dtPolyRef oursPolys[kCorners], detourPolys[kCorners];
      const int ours =
          engine::nav_detail::FindCorners(corridor, Query(), oursVerts, oursFlags, oursPolys, kCorners, &knownEnd);
      const int detour = corridor.findCorners(detourVerts, detourFlags, detourPolys, kCorners, &Query(), &Filter());
      ASSERT_EQ(ours, detour);
      const size_t n = static_cast<size_t>(ours);
      ASSERT_EQ(std::memcmp(oursVerts, detourVerts, n * 3 * sizeof(float)), 0);
      ASSERT_EQ(std::memcmp(oursFlags, detourFlags, n), 0);
      ASSERT_EQ(std::memcmp(oursPolys, detourPolys, n * sizeof(dtPolyRef)), 0);
      ++compared;
      if (ours == 0) break;
      float next[3];
      const float* pos = corridor.getPos();
      const float dx = oursVerts[0] - pos[0], dz = oursVerts[2] - pos[2];
      const float length = std::sqrt(dx * dx + dz * dz);
      if (length < 1e-3f) break;
      const float stride = std::min(0.15f, length);
      next[0] = pos[0] + dx / length * stride;
      next[1] = pos[1];
      next[2] = pos[2] + dz / length * stride;
      corridor.movePosition(next, &Query(), &Filter());
    }
  }
  EXPECT_GT(compared, 1000);
}

}  // namespace
