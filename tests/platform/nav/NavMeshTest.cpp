/*
 * Tests the mesh builder and the queries on the finished mesh. Geometry of ground boxes, ground
 * triangles, obstacles and doors goes into the builder, which gives back either a mesh or an error
 * text; path, sample and ray queries then run on that mesh. Doors are switched on the built mesh,
 * and later queries see the change without a rebuild. Several tests pair a query that must succeed
 * with a close variant that must fail, so that an answer that never changes cannot pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NavTestLevels.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"

namespace {

using engine::NavBox;
using engine::NavGeometry;
using engine::NavPathStatus;
using engine::Vec3;
using namespace navtest;

// One input the builder must refuse; expected is a piece of the error text, not the whole of it.
struct BadBuild {
  const char* name;
  NavGeometry geometry;
  engine::NavBuildSettings settings;
  const char* expected;
};

// A floor of 10 by 10 m whose top lies at y = 0, since the box is centred 0.25 below with a half
// height of 0.25.
NavGeometry Floor() {
  NavGeometry g;
  g.groundBoxes.push_back({{0, -0.25f, 0}, {5, 0.25f, 5}, 0});
  return g;
}

std::vector<BadBuild> BadBuilds() {
  std::vector<BadBuild> cases;
  cases.push_back({"empty", NavGeometry{}, {}, "no walkable ground"});
  {
    NavGeometry g;
    g.groundVertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Three vertices allow indices 0 to 2. The message names both the place in the list, 2, and
    // the bad value, 3.
    g.groundIndices = {0, 1, 3};
    cases.push_back({"index out of range", g, {}, "ground index 2 = 3"});
  }
  {
    NavGeometry g;
    g.groundVertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    g.groundIndices = {0, 1};
    cases.push_back({"index count", g, {}, "not a multiple of 3"});
  }
  {
    NavGeometry g;
    g.groundVertices = {{0, NAN, 0}, {1, 0, 0}, {0, 0, 1}};
    g.groundIndices = {0, 1, 2};
    cases.push_back({"nan vertex", g, {}, "ground vertex 0 is not finite"});
  }
  {
    NavGeometry g = Floor();
    g.obstacles.push_back({{0, 1, 0}, {1, -1, 1}, 0});
    cases.push_back({"negative extents", g, {}, "obstacle 0 has negative half extents"});
  }
  {
    NavGeometry g = Floor();
    // Measures 12 by 12 m over a floor of 10 by 10, so no ground is left.
    g.obstacles.push_back({{0, 1, 0}, {6, 1, 6}, 0});
    cases.push_back({"everything blocked", g, {}, "no walkable area"});
  }
  {
    NavGeometry g = Floor();
    // Ids 0 to 62 make 63 doors, one more than allowed. They share one box, so the number of ids
    // is what gets refused.
    for (int i = 0; i < 63; ++i) g.doors.push_back({i, {{0, 1, 0}, {1, 1, 1}, 0}});
    cases.push_back({"too many doors", g, {}, "more than 62 door ids"});
  }
  {
    NavGeometry g;
    // The ground is 10,000 m along each side, far too many cells at the default settings.
    g.groundBoxes.push_back({{0, -0.25f, 0}, {5000, 0.25f, 5000}, 0});
    cases.push_back({"too large", g, {}, "too large for cell size"});
  }
  {
    engine::NavBuildSettings s;
    s.cellSize = 0;
    cases.push_back({"zero cell size", Floor(), s, "cell size"});
  }
  return cases;
}

TEST(NavMeshBuilderTest, BadInputGivesErrorTextAndNoMesh) {
  for (const BadBuild& c : BadBuilds()) {
    SCOPED_TRACE(c.name);
    // Failure is reported through the result: no mesh, and a text that says which input was wrong.
    engine::NavBuildResult r = engine::NavMeshBuilder(c.settings).Build(c.geometry);
    EXPECT_FALSE(r.mesh);
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
  }
}

TEST(NavMeshBuilderTest, GroundTrianglesAreWalkableInEitherWinding) {
  for (bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
    NavGeometry g;
    g.groundVertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // The same two triangles with their last two corners swapped, which turns each one over.
    g.groundIndices = clockwise ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{0, 2, 1, 0, 3, 2};
    auto mesh = Build(g);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->FindPath({-3, 0, -3}, {3, 0, 3}).status, NavPathStatus::Complete);
  }
}

TEST(NavMeshBuilderTest, SteepTrianglesAreNotWalkable) {
  NavGeometry g;
  // A 60 degree slope next to a flat floor: only the floor is walkable.
  const float h = 10 * std::tan(60 * engine::kDeg2Rad);
  g.groundVertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {-5, h, 15}, {5, h, 15}};
  g.groundIndices = {0, 1, 2, 0, 2, 3, 3, 2, 5, 3, 5, 4};
  auto mesh = Build(g);
  ASSERT_TRUE(mesh);
  EXPECT_TRUE(mesh->SamplePosition({0, 0, 0}, 0.5f));
  // Samples the middle of the slope, about 8.7 m up, too far above the floor for a radius of 0.5
  // to find it.
  EXPECT_FALSE(mesh->SamplePosition({0, h / 2, 10}, 0.5f));
}

TEST(NavMeshTest, DoorSwitchesPathBetweenCompleteAndPartial) {
  auto mesh = Build(TwoRooms());
  ASSERT_TRUE(mesh);
  const Vec3 a{0, 0, 3}, b{0, 0, 17};

  engine::NavPath open = mesh->FindPath(a, b);
  EXPECT_EQ(open.status, NavPathStatus::Complete);
  ASSERT_FALSE(open.corners.empty());
  // A complete path ends at the goal itself, whereas the partial one below ends short of the wall.
  EXPECT_NEAR(open.corners.back().z, b.z, 0.01f);

  ASSERT_TRUE(mesh->SetDoorOpen(kDoorId, false));
  EXPECT_FALSE(mesh->IsDoorOpen(kDoorId));
  engine::NavPath closed = mesh->FindPath(a, b);
  EXPECT_EQ(closed.status, NavPathStatus::Partial);
  ASSERT_FALSE(closed.corners.empty());
  // It ends in front of the door, not past it.
  EXPECT_LT(closed.corners.back().z, kWallZ);
  EXPECT_GT(closed.corners.back().z, kWallZ - 2);
  // A goal standing inside the closed door is not reached either.
  EXPECT_EQ(mesh->FindPath(a, {0, 0, kWallZ}).status, NavPathStatus::Partial);

  ASSERT_TRUE(mesh->SetDoorOpen(kDoorId, true));
  EXPECT_EQ(mesh->FindPath(a, b).status, NavPathStatus::Complete);
}

TEST(NavMeshTest, UnknownDoorIsRejectedWithALogLine) {
  auto mesh = Build(TwoRooms());
  ASSERT_TRUE(mesh);
  LogLines log;
  EXPECT_FALSE(mesh->SetDoorOpen(99, false));
  EXPECT_TRUE(log.Contains("door 99"));
  // The refused call must not have touched the door the mesh does have, so the way through stays
  // open.
  EXPECT_EQ(mesh->FindPath({0, 0, 3}, {0, 0, 17}).status, NavPathStatus::Complete);
}

TEST(NavMeshTest, DoorOverNoGroundIsLoggedButTheMeshBuilds) {
  engine::NavGeometry g = TwoRooms();
  // Lies at z = 40, beyond both rooms. Its id is still registered, so closing it succeeds without
  // blocking anything.
  g.doors.push_back({12, {{0, 1, 40}, {1, 1, 1}, 0}});
  LogLines log;
  auto mesh = Build(g);
  ASSERT_TRUE(mesh);
  EXPECT_TRUE(log.Contains("door 12 covers no walkable ground"));
  EXPECT_TRUE(mesh->SetDoorOpen(12, false));
  EXPECT_EQ(mesh->FindPath({0, 0, 3}, {0, 0, 17}).status, NavPathStatus::Complete);
}

// The door box reaches past the gap into the wall on both sides. The sampled point is 1 m from the
// gap and the radius 0.3 m, so a hit could only come from ground wrongly made inside the wall.
TEST(NavMeshTest, DoorOverlappingTheWallDoesNotOpenTheWall) {
  auto mesh = Build(TwoRooms());
  ASSERT_TRUE(mesh);
  // Inside the wall, 1 m beyond the gap's edge, but within the door box.
  std::optional<Vec3> p = mesh->SamplePosition({2.5f, 0, kWallZ}, 0.3f);
  EXPECT_FALSE(p) << p->x << " " << p->z;
}

TEST(NavMeshTest, EndsOffTheMeshGiveInvalid) {
  auto mesh = Build(TwoRooms());
  ASSERT_TRUE(mesh);
  struct Case {
    const char* name;
    Vec3 start, end;
  } cases[] = {
      {"start off", {40, 0, 3}, {0, 0, 17}},
      {"end off", {0, 0, 3}, {0, 0, 60}},
      {"end far below", {0, 0, 3}, {0, -20, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::NavPath p = mesh->FindPath(c.start, c.end);
    EXPECT_EQ(p.status, NavPathStatus::Invalid);
    // Unlike a partial path, an invalid one has no corners at all, so callers must not read the
    // last corner without a check.
    EXPECT_TRUE(p.corners.empty());
  }
}

// Each case asks both functions and expects the same status, so the shorter query cannot drift
// away from the full search.
TEST(NavMeshTest, PathStatusIsFindPathsWithoutThePath) {
  auto mesh = Build(TwoRooms());
  ASSERT_TRUE(mesh);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    bool doorOpen;
    Vec3 start, end;
    NavPathStatus status;
  } cases[] = {
      {"through the open door", true, {0, 0, 3}, {0, 0, 17}, NavPathStatus::Complete},
      {"within one room", true, {-4, 0, 1}, {4, 0, 8}, NavPathStatus::Complete},
      {"to the closed door", false, {0, 0, 3}, {0, 0, 17}, NavPathStatus::Partial},
      {"into the closed door", false, {0, 0, 3}, {0, 0, kWallZ}, NavPathStatus::Partial},
      {"start off", true, {40, 0, 3}, {0, 0, 17}, NavPathStatus::Invalid},
      {"end off", true, {0, 0, 3}, {0, 0, 60}, NavPathStatus::Invalid},
      {"end not a number", true, {0, 0, 3}, {nan, 0, 17}, NavPathStatus::Invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one mesh, so each sets the door itself and does not depend on the one
    // before.
    ASSERT_TRUE(mesh->SetDoorOpen(kDoorId, c.doorOpen));
    EXPECT_EQ(mesh->PathStatus(c.start, c.end), c.status);
    EXPECT_EQ(mesh->FindPath(c.start, c.end).status, c.status);
  }
}

// True when the segment's XZ projection crosses the box's rotated footprint.
bool SegmentHitsBox(Vec3 a, Vec3 b, const NavBox& box) {
  const float yaw = box.yawDegrees * engine::kDeg2Rad;
  const float c = std::cos(yaw), s = std::sin(yaw);
  // Tests 101 points along the segment. When a and b are the same point this becomes a
  // point-in-box test, which is how the snapped position is checked below.
  for (int i = 0; i <= 100; ++i) {
    const Vec3 p = Vec3::Lerp(a, b, i / 100.0f) - box.center;
    // Back into the box's frame: the inverse of the yaw rotation.
    const float lx = p.x * c - p.z * s, lz = p.x * s + p.z * c;
    // A point exactly on the edge counts as outside. For a half size of 1.5, an offset of (0, 2)
    // is outside at yaw 0, but at yaw 45 it becomes (-1.41, 1.41) and is inside.
    if (std::fabs(lx) < box.halfExtents.x && std::fabs(lz) < box.halfExtents.z) return true;
  }
  return false;
}

TEST(NavMeshTest, ObstacleIsCutOutOfTheMesh) {
  for (float yaw : {0.0f, 45.0f}) {
    SCOPED_TRACE(yaw);
    // Wide enough that its hollow inside would survive erosion as an island.
    const NavBox pillar{{0, 1.5f, 5}, {1.5f, 1.5f, 1.5f}, yaw};
    auto mesh = Build(TwoRooms({pillar}));
    ASSERT_TRUE(mesh);

    engine::NavPath p = mesh->FindPath({0, 0, 2}, {0, 0, 8});
    ASSERT_EQ(p.status, NavPathStatus::Complete);
    // Start and end are two corners, so a detour needs at least one more.
    ASSERT_GE(p.corners.size(), 3u) << "a straight line would cross the pillar";
    for (size_t i = 1; i < p.corners.size(); ++i)
      EXPECT_FALSE(SegmentHitsBox(p.corners[i - 1], p.corners[i], pillar)) << "segment " << i;

    // Starts from the pillar's centre, so the answer must be ground beyond its faces and not a
    // leftover patch inside.
    std::optional<Vec3> snapped = mesh->SamplePosition({0, 0, 5}, 3);
    ASSERT_TRUE(snapped);
    EXPECT_FALSE(SegmentHitsBox(*snapped, *snapped, pillar));
    // Grown by the agent radius, not merely pushed to the box's face.
    NavBox grown = pillar;
    // Half extents of 1.5 become 1.95, so the snapped point must keep that much distance from the
    // pillar's centre along at least one of its axes.
    grown.halfExtents.x += 0.45f;
    grown.halfExtents.z += 0.45f;
    EXPECT_FALSE(SegmentHitsBox(*snapped, *snapped, grown));
  }
}

TEST(NavMeshTest, LowObstacleIsStillAnObstacle) {
  // Lower than the agent's climb: its top would merge into the floor if only rasterized.
  const NavBox crate{{0, 0.15f, 5}, {1, 0.15f, 1}, 0};
  auto mesh = Build(TwoRooms({crate}));
  ASSERT_TRUE(mesh);
  // Samples right at the crate's top. The crate reaches 1 m to each side, so the floor around it
  // is too far away for a radius of 0.5.
  EXPECT_FALSE(mesh->SamplePosition({0, 0.3f, 5}, 0.5f));
}

TEST(NavMeshTest, SamplePositionRespectsMaxDistance) {
  auto mesh = Build(TwoRooms());
  ASSERT_TRUE(mesh);
  std::optional<Vec3> on = mesh->SamplePosition({1, 0.5f, 3}, 1);
  ASSERT_TRUE(on);
  // Sampling above walkable ground changes the height alone; x and z stay as they were asked for.
  EXPECT_NEAR(on->x, 1, 0.01f);
  EXPECT_NEAR(on->y, 0, 0.15f);
  EXPECT_NEAR(on->z, 3, 0.01f);
  // 3 m outside the room's side: too far for 2 m, found within 4 m.
  EXPECT_FALSE(mesh->SamplePosition({8, 0, 3}, 2));
  EXPECT_TRUE(mesh->SamplePosition({8, 0, 3}, 4));
}

TEST(NavMeshTest, RaycastStopsAtWallsAndClosedDoors) {
  auto mesh = Build(TwoRooms());
  ASSERT_TRUE(mesh);
  // An empty result means that nothing stopped the ray before its end.
  EXPECT_FALSE(mesh->Raycast({0, 0, 3}, {0, 0, 17})) << "straight through the open door";
  std::optional<engine::NavRayHit> wall = mesh->Raycast({3, 0, 3}, {3, 0, 17});
  ASSERT_TRUE(wall);
  EXPECT_LT(wall->position.z, kWallZ);
  // The ray runs straight along z from z = 3, so its length is the z of the hit less 3.
  EXPECT_NEAR(wall->distance, wall->position.z - 3, 0.01f);

  mesh->SetDoorOpen(kDoorId, false);
  // The same ray that passed before must now stop in front of the wall line.
  std::optional<engine::NavRayHit> door = mesh->Raycast({0, 0, 3}, {0, 0, 17});
  ASSERT_TRUE(door);
  EXPECT_LT(door->position.z, kWallZ);
}

}  // namespace
