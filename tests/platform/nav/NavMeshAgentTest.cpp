/*
 * Tests navigation through game objects and components instead of the mesh and crowd directly. The
 * fixture builds a floor with tagged walls, a door area in the gap and an agent in the first room;
 * tests then set a destination or move the agent, run engine frames and read the object's
 * transform. They cover walking, closed doors, speed changes and relocation by Warp or by the
 * transform.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshDoorArea.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestContent.h"

using namespace engine;

namespace {

// Two rooms along +Z (z 0..10 and 10..20) split by a wall at z = 10 with a doorway at x = 0.
class NavLevel : public ::testing::Test {
 protected:
  testing_support::TestEngine eng;
  NavMeshDoorArea* door = nullptr;
  NavMeshAgent* agent = nullptr;

  void SetUp() override {
    GameObject& level = GameObject::Create("Level");
    auto& surface = level.AddComponent<NavMeshSurface>();
    surface.center = {0, 0, 10};
    surface.size = {10, 0, 20};
    // Must match the tag that Wall() gives its objects, as this is how the surface is told what to
    // cut out.
    surface.obstacleTags = {"Wall"};
    // The two walls cover x from -5 to -1.5 and from 1.5 to 5, which leaves a doorway 3 m wide.
    Wall({-3.25f, 1.5f, 10}, {3.5f, 3, 0.5f});
    Wall({3.25f, 1.5f, 10}, {3.5f, 3, 0.5f});
    GameObject& gate = GameObject::Create("Gate");
    gate.transform().SetPosition({0, 1, 10});
    door = &gate.AddComponent<NavMeshDoorArea>();
    // Wider than the doorway: 2.5 m to each side, so the door area overlaps each wall by 1 m.
    door->size = {5, 2, 1.2f};
    GameObject& enemy = GameObject::Create("Enemy");
    enemy.transform().SetPosition({0, 0, 3});
    agent = &enemy.AddComponent<NavMeshAgent>();
    agent->speed = 4;
  }
  void Wall(Vec3 at, Vec3 size) {
    GameObject& w = GameObject::Create("Wall");
    w.SetTag("Wall");
    w.transform().SetPosition(at);
    w.AddComponent<BoxCollider>().size = size;
  }
};

struct DoorCase {
  const char* name;
  bool open;
  NavPathStatus status;
};

// Uses WithParamInterface because NavLevel already derives from Test; TestWithParam would bring in
// a second Test base.
class NavDoor : public NavLevel, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(NavDoor, PathThroughTheDoorIsCompleteOnlyWhileOpen) {
  door->SetOpen(GetParam().open);
  NavPath path;
  // The call succeeds with the door closed too, since a partial path is still a path; the
  // difference shows in the status.
  EXPECT_TRUE(agent->CalculatePath({0, 0, 17}, path));
  EXPECT_EQ(path.status, GetParam().status);
  // A path inside the agent's own room is complete either way.
  EXPECT_TRUE(agent->CalculatePath({3, 0, 6}, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
}

INSTANTIATE_TEST_SUITE_P(Doors, NavDoor,
                         ::testing::Values(DoorCase{"Open", true, NavPathStatus::Complete},
                                           DoorCase{"Closed", false, NavPathStatus::Partial}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavLevel, AgentWalksThroughTheOpenDoorAndStops) {
  agent->stoppingDistance = 0.5f;
  ASSERT_TRUE(agent->SetDestination({2, 0, 17}));
  eng.Frames(60 * 6);
  Vec3 p = agent->transform().position();
  EXPECT_LT(Vec3::Distance(p, {2, 0, 17}), 0.8f);
  EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);
  EXPECT_LT(agent->remainingDistance(), 0.8f);
  EXPECT_LT(agent->velocity().Magnitude(), 0.1f);
}

TEST_F(NavLevel, ClosedDoorHoldsTheAgentInItsRoom) {
  door->SetOpen(false);
  agent->SetDestination({0, 0, 17});
  eng.Frames(60 * 5);
  EXPECT_EQ(agent->pathStatus(), NavPathStatus::Partial);
  EXPECT_LT(agent->transform().position().z, 10);
  door->SetOpen(true);
  agent->SetDestination({0, 0, 17});
  eng.Frames(60 * 5);
  EXPECT_GT(agent->transform().position().z, 15);
}

TEST_F(NavLevel, SpeedZeroStopsAndADisabledAgentIsPlacedAgain) {
  agent->SetDestination({0, 0, 8});
  eng.Frames(30);
  float z = agent->transform().position().z;
  // The agent started at z = 3, so this proves it was walking before it is switched off.
  EXPECT_GT(z, 3.2f);
  // The spawner's placement: off, move, on.
  agent->SetEnabled(false);
  agent->transform().SetPosition({-3, 0, 15});
  agent->SetEnabled(true);
  EXPECT_NEAR(agent->transform().position().x, -3, 0.05f);
  // With speed 0 the destination is accepted but the agent stays put. Raising the speed later is
  // enough to set it off, without a second SetDestination.
  agent->speed = 0;
  agent->SetDestination({3, 0, 15});
  eng.Frames(60);
  EXPECT_NEAR(agent->transform().position().x, -3, 0.05f);
  agent->speed = 4;
  eng.Frames(120);
  EXPECT_GT(agent->transform().position().x, 2);
  // It turns to face where it walks.
  EXPECT_GT(agent->transform().forward().x, 0.5f);
}

TEST_F(NavLevel, WarpAndMovingTheTransformRelocate) {
  EXPECT_TRUE(agent->Warp({2, 0, 5}));
  EXPECT_NEAR(agent->transform().position().x, 2, 0.05f);
  // Moves the object directly while the agent is enabled. The agent has to carry on from the new
  // place: one still steered from (2, 0, 5) would have to cross the doorway before getting past z
  // = 16.5.
  agent->transform().SetPosition({-2, 0, 16});
  agent->SetDestination({-2, 0, 18});
  eng.Frames(60);
  EXPECT_GT(agent->transform().position().z, 16.5f);
  EXPECT_FALSE(agent->Warp({50, 0, 50}));
}

}  // namespace
