/*
 * Drives a crowd of agents over a mesh of two rooms joined by a door and checks where they end up.
 * A typical test adds agents, gives them a destination or a ready path, calls Update in fixed
 * steps and then reads position, velocity and path status. Doors are switched on the mesh, not on
 * the crowd, and the crowd has to notice the change during later updates. Other cases cover
 * disabling, warping, braking, rejected calls and agents that start on top of one another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NavTestLevels.h"
#include "platform/nav/NavCrowd.h"

namespace {

using engine::AgentId;
using engine::NavCrowd;
using engine::NavPathStatus;
using engine::Vec3;
using namespace navtest;

// Seconds per Update: 50 steps make one second, which turns the step counts below into times.
constexpr float kStep = 0.02f;

// Ignores height, so a small difference between the mesh surface and the floor at y = 0 does not
// count as distance.
float FlatDistance(Vec3 a, Vec3 b) { return Vec3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

class NavCrowdTest : public ::testing::Test {
 protected:
  // Puts one box turned by 30 degrees into the first room, so routes there have something to go
  // round. A failed assertion here keeps the test body from running with a null mesh.
  void SetUp() override {
    mesh_ = Build(TwoRooms({{{-2.5f, 1.5f, 5}, {1, 1.5f, 1}, 30}}));
    ASSERT_TRUE(mesh_);
  }
  // The crowd works on the fixture's own mesh, which is why a door switched through mesh_ affects
  // agents already walking. Held as a local in each test, the crowd is destroyed before the mesh.
  std::unique_ptr<NavCrowd> MakeCrowd(bool avoidance = false) {
    engine::NavCrowdSettings s;
    s.obstacleAvoidance = avoidance;
    return std::make_unique<NavCrowd>(*mesh_, s);
  }
  std::unique_ptr<engine::NavMesh> mesh_;
};

TEST_F(NavCrowdTest, ChaserReachesMovingTargetWithinStoppingDistance) {
  for (bool avoidance : {false, true}) {
    SCOPED_TRACE(avoidance ? "with avoidance" : "without avoidance");
    auto crowd = MakeCrowd(avoidance);
    const float stopping = 1.5f;
    AgentId id = crowd->AddAgent({-3, 0, 1}, 0.5f, 3.5f, 8, stopping);
    ASSERT_NE(id, engine::kInvalidAgent);
    // The target walks across room B at a third of the chaser's speed.
    Vec3 target{-3, 0, 16};
    // Stays at -1 until the target is first reached, which also ends the loop; 600 steps allow 12
    // seconds.
    int reachedAt = -1;
    for (int step = 0; step < 600 && reachedAt < 0; ++step) {
      // The target moves 0.024 m a step from x = -3 towards 3, and after 250 steps jumps back to
      // -3. The destination is therefore replaced in each step of the chase.
      target.x = -3 + std::fmod(step * kStep * 1.2f, 6.0f);
      ASSERT_TRUE(crowd->SetDestination(id, target));
      crowd->Update(kStep);
      if (FlatDistance(crowd->Position(id), target) <= stopping + 0.1f) reachedAt = step;
    }
    ASSERT_GE(reachedAt, 0) << "ended at " << crowd->Position(id).x << ", " << crowd->Position(id).z;
    EXPECT_EQ(crowd->PathStatus(id), NavPathStatus::Complete);
    // About 17 m of path at 3.5 m/s; allow for turns and the chase.
    EXPECT_LT(reachedAt, 350);

    // Once there it stops rather than running into the target.
    for (int step = 0; step < 100; ++step) {
      // The target now stands still for two seconds, while the same destination keeps being
      // requested; repeating it must not make the agent creep closer.
      crowd->SetDestination(id, target);
      crowd->Update(kStep);
    }
    EXPECT_LT(crowd->Velocity(id).Magnitude(), 0.05f);
    // With a stopping distance of 1.5 the agent may overshoot to no nearer than 0.9 m.
    EXPECT_GT(FlatDistance(crowd->Position(id), target), stopping - 0.6f);
    EXPECT_LE(crowd->RemainingDistance(id), stopping + 0.1f);
  }
}

TEST_F(NavCrowdTest, HeadingFollowsVelocity) {
  auto crowd = MakeCrowd();
  AgentId id = crowd->AddAgent({3, 0, 2}, 0.5f, 3.5f, 8, 0);
  ASSERT_TRUE(crowd->SetDestination(id, {3, 0, 8}));
  for (int step = 0; step < 30; ++step) crowd->Update(kStep);
  const Vec3 v = crowd->Velocity(id);
  // A heading compared with a velocity near zero would prove nothing, so the agent must really be
  // moving first.
  ASSERT_GT(v.Magnitude(), 1.0f);
  const Vec3 h = crowd->Heading(id);
  EXPECT_NEAR(h.Magnitude(), 1, 1e-4f);
  EXPECT_EQ(h.y, 0);
  EXPECT_LT(Vec3::Angle(h, {v.x, 0, v.z}), 1.0f);
  EXPECT_GT(h.z, 0.9f);
}

TEST(NavCrowdPathTest, RemainingDistanceCoversTheWholeWindingPath) {
  // Two baffles in room A make the path zig-zag: more corners than the crowd keeps.
  auto mesh = Build(TwoRooms({{{-1.5f, 1.5f, 3}, {3.5f, 1.5f, 0.25f}, 0}, {{1.5f, 1.5f, 6.5f}, {3.5f, 1.5f, 0.25f}, 0}}));
  ASSERT_TRUE(mesh);
  const Vec3 start{-3, 0, 1}, goal{3, 0, 18};
  engine::NavPath path = mesh->FindPath(start, goal);
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  // Guards the premise of the test: with fewer corners the remaining distance could be right
  // without covering the part of the path beyond those the crowd keeps.
  ASSERT_GT(path.corners.size(), 5u);
  float length = 0;
  // Adds up the corner-to-corner lengths as the reference value for the crowd's own figure.
  for (size_t i = 1; i < path.corners.size(); ++i) length += Vec3::Distance(path.corners[i - 1], path.corners[i]);

  NavCrowd crowd(*mesh);
  AgentId id = crowd.AddAgent(start, 0.5f, 3.5f, 8, 0);
  ASSERT_TRUE(crowd.SetDestination(id, goal));
  crowd.Update(kStep);
  // Read after a single step, when the agent has hardly left the start, so nearly the full length
  // must still remain.
  EXPECT_NEAR(crowd.RemainingDistance(id), length, 0.5f);
  for (int step = 0; step < 800; ++step) crowd.Update(kStep);
  EXPECT_LT(FlatDistance(crowd.Position(id), goal), 0.3f);
  EXPECT_LT(crowd.RemainingDistance(id), 0.3f);
}

TEST_F(NavCrowdTest, AHandedPathIsWalkedWithoutASearchOfItsOwn) {
  auto crowd = MakeCrowd();
  const Vec3 start{3, 0, 2}, goal{0, 0, 16};
  AgentId id = crowd->AddAgent(start, 0.5f, 3.5f, 8, 0);
  // Planned from the position the crowd reports, not from start, because placing the agent on the
  // mesh may have shifted it slightly and a path has to begin where the agent is.
  const engine::NavPath path = mesh_->FindPath(crowd->Position(id), goal);
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  ASSERT_FALSE(path.polygons.empty());
  ASSERT_TRUE(crowd->SetPath(id, goal, path));
  // Complete before the crowd has run: a destination alone would still be waiting for its search.
  EXPECT_EQ(crowd->PathStatus(id), NavPathStatus::Complete);
  AgentId other = crowd->AddAgent({-3, 0, 2}, 0.5f, 3.5f, 8, 0);
  ASSERT_TRUE(crowd->SetDestination(other, {-3, 0, 18}));
  // The contrast to the handed path: with a destination alone and no Update yet, the status is
  // Partial.
  EXPECT_EQ(crowd->PathStatus(other), NavPathStatus::Partial);
  for (int step = 0; step < 600; ++step) crowd->Update(kStep);
  EXPECT_LT(FlatDistance(crowd->Position(id), goal), 0.3f);

  // A path planned from somewhere else, or through a door closed since, is not taken as it is:
  // the destination is searched afresh.
  const engine::NavPath elsewhere = mesh_->FindPath({3, 0, 2}, {3, 0, 17});
  // The agent now stands near (0, 0, 16) while this path begins at (3, 0, 2). SetPath still
  // returns true, and the goal is reached by a new search.
  ASSERT_TRUE(crowd->SetPath(id, {3, 0, 17}, elsewhere));
  for (int step = 0; step < 300; ++step) crowd->Update(kStep);
  EXPECT_LT(FlatDistance(crowd->Position(id), {3, 0, 17}), 0.3f);
  const engine::NavPath back = mesh_->FindPath(crowd->Position(id), start);
  ASSERT_EQ(back.status, NavPathStatus::Complete);
  // The path was complete when planned, and the door closes before it is handed over. Following it
  // blindly would lead through the door; instead the agent ends with a partial path and stays in
  // the second room.
  ASSERT_TRUE(mesh_->SetDoorOpen(kDoorId, false));
  ASSERT_TRUE(crowd->SetPath(id, start, back));
  for (int step = 0; step < 600; ++step) crowd->Update(kStep);
  EXPECT_EQ(crowd->PathStatus(id), NavPathStatus::Partial);
  EXPECT_GT(crowd->Position(id).z, kWallZ);
}

TEST_F(NavCrowdTest, AgentBehindClosedDoorNeverReachesTarget) {
  auto crowd = MakeCrowd();
  ASSERT_TRUE(mesh_->SetDoorOpen(kDoorId, false));
  AgentId id = crowd->AddAgent({3, 0, 2}, 0.5f, 3.5f, 8, 0.5f);
  const Vec3 target{0, 0, 16};
  ASSERT_TRUE(crowd->SetDestination(id, target));
  // Keeps the furthest z of the whole run, so even a brief slip through the door that ends back in
  // the first room would be caught.
  float maxZ = 0;
  for (int step = 0; step < 1500; ++step) {
    // Asks again every 0.2 seconds, as a chasing enemy would, to check that repeated requests do
    // not work the agent through the door.
    if (step % 10 == 0) crowd->SetDestination(id, target);
    crowd->Update(kStep);
    maxZ = std::max(maxZ, crowd->Position(id).z);
  }
  EXPECT_LT(maxZ, kWallZ - 0.4f);
  EXPECT_EQ(crowd->PathStatus(id), NavPathStatus::Partial);
  EXPECT_TRUE(crowd->HasPath(id));
  // It waits at the door rather than somewhere in the room.
  EXPECT_GT(crowd->Position(id).z, kWallZ - 2.5f);
  EXPECT_LT(std::fabs(crowd->Position(id).x), 1.5f);
}

TEST_F(NavCrowdTest, DoorClosingAndOpeningMidWayReplans) {
  auto crowd = MakeCrowd();
  AgentId id = crowd->AddAgent({0, 0, 1}, 0.5f, 3.5f, 8, 0);
  const Vec3 target{0, 0, 18};
  ASSERT_TRUE(crowd->SetDestination(id, target));
  // After 0.2 seconds at 8 m/s^2 the agent has barely left z = 1, but its path has been found.
  for (int step = 0; step < 10; ++step) crowd->Update(kStep);
  EXPECT_EQ(crowd->PathStatus(id), NavPathStatus::Complete);

  // The door is still many polygons ahead when it closes.
  mesh_->SetDoorOpen(kDoorId, false);
  for (int step = 0; step < 400; ++step) crowd->Update(kStep);
  EXPECT_EQ(crowd->PathStatus(id), NavPathStatus::Partial);
  EXPECT_LT(crowd->Position(id).z, kWallZ - 0.4f);

  // No new destination is given: the crowd must find out by itself that the way is open again,
  // within the five steps below.
  mesh_->SetDoorOpen(kDoorId, true);
  for (int step = 0; step < 5; ++step) crowd->Update(kStep);
  EXPECT_EQ(crowd->PathStatus(id), NavPathStatus::Complete);
  for (int step = 0; step < 400; ++step) crowd->Update(kStep);
  EXPECT_LT(FlatDistance(crowd->Position(id), target), 0.3f);
}

TEST_F(NavCrowdTest, DisableEnableWithWarp) {
  auto crowd = MakeCrowd();
  AgentId id = crowd->AddAgent({3, 0, 2}, 0.5f, 3.5f, 8, 0);
  ASSERT_TRUE(crowd->SetDestination(id, {3, 0, 8}));
  for (int step = 0; step < 20; ++step) crowd->Update(kStep);

  ASSERT_TRUE(crowd->SetEnabled(id, false));
  const Vec3 parked = crowd->Position(id);
  EXPECT_FALSE(crowd->IsEnabled(id));
  EXPECT_FALSE(crowd->HasPath(id));
  EXPECT_EQ(crowd->Velocity(id), Vec3{});
  // A disabled agent refuses destinations, and the updates that follow must leave it exactly where
  // it was parked.
  EXPECT_FALSE(crowd->SetDestination(id, {3, 0, 8}));
  for (int step = 0; step < 50; ++step) crowd->Update(kStep);
  EXPECT_EQ(crowd->Position(id), parked);

  {
    LogLines log;
    // There is no mesh near this point, so the call fails and the agent stays disabled instead of
    // waking up at its old place.
    EXPECT_FALSE(crowd->SetEnabled(id, true, Vec3{40, 0, 40}));
    EXPECT_TRUE(log.Contains("off the mesh"));
    EXPECT_FALSE(crowd->IsEnabled(id));
  }
  // Slightly above the floor of room B: snapped down onto it.
  ASSERT_TRUE(crowd->SetEnabled(id, true, Vec3{-2, 0.8f, 15}));
  EXPECT_TRUE(crowd->IsEnabled(id));
  EXPECT_NEAR(crowd->Position(id).x, -2, 0.01f);
  EXPECT_NEAR(crowd->Position(id).y, 0, 0.15f);
  EXPECT_NEAR(crowd->Position(id).z, 15, 0.01f);
  // The destination from before the agent was disabled does not come back; a new one has to be
  // set.
  EXPECT_FALSE(crowd->HasPath(id));
  ASSERT_TRUE(crowd->SetDestination(id, {2, 0, 15}));
  for (int step = 0; step < 200; ++step) crowd->Update(kStep);
  EXPECT_LT(FlatDistance(crowd->Position(id), {2, 0, 15}), 0.3f);

  // Warp keeps the destination and walks there from the new place.
  ASSERT_TRUE(crowd->SetDestination(id, {2, 0, 18}));
  ASSERT_TRUE(crowd->Warp(id, {-3, 0, 18}));
  EXPECT_NEAR(crowd->Position(id).x, -3, 0.01f);
  for (int step = 0; step < 200; ++step) crowd->Update(kStep);
  EXPECT_LT(FlatDistance(crowd->Position(id), {2, 0, 18}), 0.3f);
}

TEST_F(NavCrowdTest, ResetPathBrakesAndStopHaltsAtOnce) {
  auto crowd = MakeCrowd();
  AgentId braking = crowd->AddAgent({3, 0, 1}, 0.5f, 3.5f, 8, 0);
  AgentId halting = crowd->AddAgent({-3.5f, 0, 11}, 0.5f, 3.5f, 8, 0);
  ASSERT_TRUE(crowd->SetDestination(braking, {3, 0, 9}));
  ASSERT_TRUE(crowd->SetDestination(halting, {-3.5f, 0, 19}));
  for (int step = 0; step < 50; ++step) crowd->Update(kStep);
  // One second is enough to get up to speed, as 3.5 m/s at 8 m/s^2 takes about 0.44 seconds.
  // Without that the braking distance below would mean nothing.
  ASSERT_GT(crowd->Velocity(braking).Magnitude(), 3);

  crowd->ResetPath(braking);
  crowd->Stop(halting);
  EXPECT_FALSE(crowd->HasPath(braking));
  EXPECT_EQ(crowd->PathStatus(halting), NavPathStatus::Invalid);
  EXPECT_EQ(crowd->Velocity(halting), Vec3{});
  // Taken before the next Update, so the distances below hold just the movement after the two
  // calls.
  const Vec3 braked = crowd->Position(braking), halted = crowd->Position(halting);
  for (int step = 0; step < 100; ++step) crowd->Update(kStep);
  EXPECT_LT(crowd->Velocity(braking).Magnitude(), 0.01f);
  // 3.5 m/s at 8 m/s^2 needs about 0.77 m to stop.
  EXPECT_GT(crowd->Position(braking).z - braked.z, 0.3f);
  EXPECT_LT(crowd->Position(braking).z - braked.z, 1.2f);
  EXPECT_LT(FlatDistance(crowd->Position(halting), halted), 0.01f);
}

TEST_F(NavCrowdTest, SpeedAndStoppingDistanceCanChange) {
  auto crowd = MakeCrowd();
  AgentId id = crowd->AddAgent({3, 0, 1}, 0.5f, 1.0f, 20, 0);
  ASSERT_TRUE(crowd->SetDestination(id, {3, 0, 9}));
  for (int step = 0; step < 50; ++step) crowd->Update(kStep);
  EXPECT_NEAR(crowd->Velocity(id).Magnitude(), 1.0f, 0.05f);
  // At 20 m/s^2 the change from 1 to 3 m/s takes 0.1 seconds, or five steps, well inside the 20
  // that follow.
  crowd->SetSpeed(id, 3.0f);
  for (int step = 0; step < 20; ++step) crowd->Update(kStep);
  EXPECT_NEAR(crowd->Velocity(id).Magnitude(), 3.0f, 0.05f);
  // The agent is at about z = 3 by now, still short of the new stopping point at 9 - 4 = 5, so it
  // does not have to walk back.
  crowd->SetStoppingDistance(id, 4.0f);
  for (int step = 0; step < 200; ++step) crowd->Update(kStep);
  EXPECT_NEAR(crowd->Position(id).z, 9 - 4.0f, 0.3f);
}

TEST_F(NavCrowdTest, BadCallsFailSoftWithALogLine) {
  auto crowd = MakeCrowd();
  LogLines log;
  EXPECT_EQ(crowd->AddAgent({40, 0, 40}, 0.5f, 3, 8, 0), engine::kInvalidAgent);
  EXPECT_TRUE(log.Contains("AddAgent at (40, 0, 40) is off the mesh"));

  AgentId id = crowd->AddAgent({0, 0, 2}, 0.5f, 3, 8, 0);
  // A refused destination leaves the agent without a path, but the agent itself stays in the
  // crowd.
  EXPECT_FALSE(crowd->SetDestination(id, {40, 0, 40})) << "destination off the mesh";
  EXPECT_FALSE(crowd->HasPath(id));

  crowd->RemoveAgent(id);
  EXPECT_EQ(crowd->AgentCount(), 0);
  // The old id stays dead even when its slot is reused.
  AgentId other = crowd->AddAgent({0, 0, 2}, 0.5f, 3, 8, 0);
  // Ids must differ even between agents that use the same slot in turn, or a stale id would steer
  // the newcomer.
  EXPECT_NE(other, id);
  EXPECT_FALSE(crowd->SetDestination(id, {0, 0, 5}));
  EXPECT_TRUE(log.Contains("SetDestination on unknown agent " + std::to_string(id)));
  EXPECT_FALSE(crowd->Warp(id, {0, 0, 5}));
  // Asking for the position of a dead id gives the zero vector, not that of the agent added since.
  EXPECT_EQ(crowd->Position(id), Vec3{});
  EXPECT_EQ(crowd->AgentCount(), 1);

  engine::NavCrowdSettings tiny;
  // With room for one agent, the second is turned away although its spot is on the mesh.
  tiny.maxAgents = 1;
  NavCrowd full(*mesh_, tiny);
  EXPECT_NE(full.AddAgent({0, 0, 2}, 0.5f, 3, 8, 0), engine::kInvalidAgent);
  EXPECT_EQ(full.AddAgent({0, 0, 4}, 0.5f, 3, 8, 0), engine::kInvalidAgent);
  EXPECT_TRUE(log.Contains("crowd is full"));
}

TEST_F(NavCrowdTest, ManyChasersDoNotPassThroughTheClosedDoor) {
  auto crowd = MakeCrowd();
  mesh_->SetDoorOpen(kDoorId, false);
  std::vector<AgentId> ids;
  // Fills a grid of five columns 2 m apart and four rows 1.5 m apart: i = 7 lands at x = 0, z =
  // 2.5.
  for (int i = 0; i < 20; ++i)
    ids.push_back(crowd->AddAgent({-4.0f + (i % 5) * 2.0f, 0, 1.0f + (i / 5) * 1.5f}, 0.4f, 3.5f, 8, 0.5f));
  for (int step = 0; step < 1000; ++step) {
    // All agents want the same point behind the door, so they press against it and each other for
    // 20 seconds.
    for (AgentId id : ids) crowd->SetDestination(id, {0, 0, 15});
    crowd->Update(kStep);
  }
  for (AgentId id : ids) {
    EXPECT_LT(crowd->Position(id).z, kWallZ - 0.3f);
    EXPECT_EQ(crowd->PathStatus(id), NavPathStatus::Partial);
  }
}

// Agents dropped on top of one another push apart until none overlaps: each keeps apart from its
// nearest neighbours only, so a search that misses a nearer one leaves that pair overlapping.
TEST_F(NavCrowdTest, CrowdedAgentsPushApartUntilNoneOverlaps) {
  struct Case {
    const char* name;
    int count;
    float smallRadius, largeRadius;  // every third agent takes the large one
    float spread;                    // side of the square they are dropped in
  };
  const Case cases[] = {
      {"one size, tightly packed", 30, 0.4f, 0.4f, 1.5f},
      {"mixed sizes", 24, 0.3f, 0.9f, 2.0f},
      {"all on one spot", 8, 0.5f, 0.5f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto crowd = MakeCrowd();
    std::vector<AgentId> ids;
    std::vector<float> radii;
    // Smallest square grid that holds all agents: 30 agents need 6 by 6.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(c.count))));
    for (int i = 0; i < c.count; ++i) {
      const float r = i % 3 == 2 ? c.largeRadius : c.smallRadius;
      // Scales the column to 0..1 across the grid; a grid of one column would otherwise divide by
      // zero. With side 6, agent 8 is in column 2, so fx = 0.4 and x = -0.1 * 1.5 = -0.15.
      const float fx = side > 1 ? static_cast<float>(i % side) / (side - 1) : 0;
      const float fz = side > 1 ? static_cast<float>(i / side) / (side - 1) : 0;
      ids.push_back(crowd->AddAgent({(fx - 0.5f) * c.spread, 0, 15 + (fz - 0.5f) * c.spread}, r, 3.5f, 8, 0));
      ASSERT_NE(ids.back(), engine::kInvalidAgent);
      radii.push_back(r);
    }
    // No agent has a destination, so the movement in these six seconds comes from pushing apart.
    for (int step = 0; step < 300; ++step) crowd->Update(kStep);
    // Visits each pair once. The limit is 85 percent of the summed radii: two agents of 0.4 must
    // be at least 0.68 apart.
    for (size_t a = 0; a < ids.size(); ++a)
      for (size_t b = a + 1; b < ids.size(); ++b)
        EXPECT_GE(FlatDistance(crowd->Position(ids[a]), crowd->Position(ids[b])), 0.85f * (radii[a] + radii[b]))
            << "agents " << a << " and " << b;
  }
}

}  // namespace
