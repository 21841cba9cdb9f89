#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/engine/SceneManager.h"
#include "support/TestContent.h"

using namespace engine;

namespace {

// Writes every contact its object hears as "Kind:otherName".
class ContactLog : public Component {
 public:
  std::vector<std::string> lines;
  std::function<void(Collider&)> onEnter;
  void OnTriggerEnter(Collider& o) override { Add("TriggerEnter", o); if (onEnter) onEnter(o); }
  void OnTriggerStay(Collider& o) override { Add("TriggerStay", o); }
  void OnTriggerExit(Collider& o) override { Add("TriggerExit", o); }
  void OnCollisionEnter(Collider& o) override { Add("CollisionEnter", o); if (onEnter) onEnter(o); }
  void OnCollisionStay(Collider& o) override { Add("CollisionStay", o); }
  void OnCollisionExit(Collider& o) override { Add("CollisionExit", o); }
  int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

 private:
  void Add(const char* kind, Collider& o) { lines.push_back(std::string(kind) + ":" + o.gameObject().name()); }
};

// Two fixed steps at 50 Hz per call, whatever the frame rate.
void Steps(testing_support::TestEngine& eng, int steps) { eng.Frames(steps, 0.02f); }

class PhysicsComponents : public ::testing::Test {
 protected:
  testing_support::TestEngine eng;

  GameObject& Box(const std::string& name, Vec3 at, Vec3 size, int layer = 0) {
    GameObject& go = GameObject::Create(name);
    go.SetLayer(layer);
    go.transform().SetPosition(at);
    go.AddComponent<BoxCollider>().size = size;
    return go;
  }
  GameObject& Trigger(const std::string& name, Vec3 at, float radius) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    auto& s = go.AddComponent<SphereCollider>();
    s.radius = radius;
    s.isTrigger = true;
    return go;
  }
};

struct SwitchCase {
  const char* name;
  bool viaObject;     // deactivate the object rather than the collider
  bool sameFrame;     // switch off and on again between two steps
};

class TriggerSwitchedOn : public PhysicsComponents, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(TriggerSwitchedOn, EntersAnOverlapThatAlreadyExists) {
  const SwitchCase& c = GetParam();
  GameObject& enemy = Box("Enemy", {0, 1, 0}, {1, 1, 1});
  GameObject& blast = Trigger("Blast", {0.3f, 1, 0}, 1);
  auto& log = blast.AddComponent<ContactLog>();
  auto& enemyLog = enemy.AddComponent<ContactLog>();
  Steps(eng, 3);
  EXPECT_EQ(log.Count("TriggerEnter:Enemy"), 1);
  EXPECT_EQ(log.Count("TriggerStay:Enemy"), 2);
  EXPECT_EQ(enemyLog.Count("TriggerEnter:Blast"), 1);

  auto off = [&] { c.viaObject ? blast.SetActive(false) : blast.GetComponent<SphereCollider>()->SetEnabled(false); };
  auto on = [&] { c.viaObject ? blast.SetActive(true) : blast.GetComponent<SphereCollider>()->SetEnabled(true); };
  log.lines.clear();
  enemyLog.lines.clear();
  off();
  if (!c.sameFrame) Steps(eng, 2);
  on();
  Steps(eng, 1);
  EXPECT_EQ(log.Count("TriggerEnter:Enemy"), 1);
  EXPECT_EQ(enemyLog.Count("TriggerEnter:Blast"), 1);
  // The enemy stayed active, so it heard the trigger leave when it was switched off.
  EXPECT_EQ(enemyLog.Count("TriggerExit:Blast"), 1);
  EXPECT_EQ(log.Count("TriggerExit:Enemy"), 0);
}

INSTANTIATE_TEST_SUITE_P(Switches, TriggerSwitchedOn,
                         ::testing::Values(SwitchCase{"ColliderLater", false, false},
                                           SwitchCase{"ColliderSameFrame", false, true},
                                           SwitchCase{"ObjectLater", true, false},
                                           SwitchCase{"ObjectSameFrame", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hears only the trigger entering, so each other contact hook runs its empty base once.
class EntersOnly : public Component {
 public:
  int enters = 0;
  void OnTriggerEnter(Collider&) override { ++enters; }
};

// Contact hooks a class leaves empty are called no more, each on its own: a component that
// handles some kinds must keep hearing those beside its object's quiet components.
TEST_F(PhysicsComponents, AComponentKeepsTheContactsItHandlesAfterTheOnesItLeaves) {
  // Clear of the ground, so the zone meets the box alone.
  GameObject& zone = Trigger("Zone", {0, 3, 0}, 1);
  auto& enters = zone.AddComponent<EntersOnly>();
  GameObject& box = Box("Box", {0.3f, 3, 0}, {0.5f, 0.5f, 0.5f});
  auto& log = box.AddComponent<ContactLog>();
  Steps(eng, 3);
  box.transform().SetPosition({6, 3, 0});  // placed away: the pair ends
  Steps(eng, 1);
  box.transform().SetPosition({0.3f, 3, 0});
  Steps(eng, 2);
  EXPECT_EQ(enters.enters, 2);
  EXPECT_EQ(log.Count("TriggerEnter:Zone"), 2);
  EXPECT_EQ(log.Count("TriggerStay:Zone"), 3);
  EXPECT_EQ(log.Count("TriggerExit:Zone"), 1);
}

TEST_F(PhysicsComponents, BecomingATriggerOverAnOverlapEnters) {
  Box("Wall", {0, 1, 0}, {1, 1, 1});
  GameObject& zone = Trigger("Zone", {0, 1, 0}, 1);
  auto& zoneCollider = *zone.GetComponent<SphereCollider>();
  zoneCollider.isTrigger = false;  // a solid pair of two static colliders: no contact at all
  auto& log = zone.AddComponent<ContactLog>();
  Steps(eng, 2);
  EXPECT_TRUE(log.lines.empty());
  zoneCollider.isTrigger = true;
  Steps(eng, 1);
  EXPECT_EQ(log.Count("TriggerEnter:Wall"), 1);
}

TEST_F(PhysicsComponents, NoEventsForAnObjectDeactivatedEarlierInTheDispatch) {
  GameObject& zone = Trigger("Zone", {0, 1, 0}, 2);
  GameObject& first = Box("First", {0.5f, 1, 0}, {0.5f, 0.5f, 0.5f});
  GameObject& second = Box("Second", {-0.5f, 1, 0}, {0.5f, 0.5f, 0.5f});
  auto& zoneLog = zone.AddComponent<ContactLog>();
  auto& firstLog = first.AddComponent<ContactLog>();
  auto& secondLog = second.AddComponent<ContactLog>();
  // Pairs go out in creation order, so First hears of the zone before Second would.
  firstLog.onEnter = [&](Collider&) { second.SetActive(false); };
  Steps(eng, 1);
  EXPECT_EQ(firstLog.Count("TriggerEnter:Zone"), 1);
  EXPECT_TRUE(secondLog.lines.empty());
  EXPECT_EQ(zoneLog.Count("TriggerEnter:First"), 1);
  EXPECT_EQ(zoneLog.Count("TriggerEnter:Second"), 0);
  // Nothing of it later either: it left while inactive.
  Steps(eng, 2);
  EXPECT_TRUE(secondLog.lines.empty());
  EXPECT_EQ(zoneLog.Count("TriggerExit:Second"), 0);
}

TEST_F(PhysicsComponents, ColliderFollowsItsTransformAndParent) {
  constexpr int kLayer = 5;
  GameObject& parent = GameObject::Create("Parent");
  GameObject& box = Box("Crate", {0, 1, 0}, {1, 2, 1}, kLayer);
  box.transform().SetParent(&parent.transform());
  auto& physics = PhysicsSystem::Get();
  const uint32_t mask = 1u << kLayer;
  auto down = [&](float x) { return physics.Raycast({x, 10, 0}, {0, -1, 0}, 20, mask); };
  Steps(eng, 1);
  ASSERT_TRUE(down(0));
  EXPECT_NEAR(down(0)->point.y, 2, 1e-3);
  EXPECT_EQ(down(0)->collider, box.GetComponent<BoxCollider>());

  parent.transform().SetPosition({10, 0, 0});
  Steps(eng, 1);
  EXPECT_FALSE(down(0));
  ASSERT_TRUE(down(10));
  EXPECT_NEAR(down(10)->distance, 8, 1e-3);

  // A scaled object scales its collider.
  box.transform().SetLocalScale({1, 2, 1});
  Steps(eng, 1);
  ASSERT_TRUE(down(10));
  EXPECT_NEAR(down(10)->point.y, 3, 1e-3);

  // Inactive, it is out of every query; destroyed, it is gone for good.
  box.SetActive(false);
  EXPECT_FALSE(physics.Raycast({10, 10, 0}, {0, -1, 0}, 20, mask));
  box.SetActive(true);
  Steps(eng, 1);
  EXPECT_TRUE(down(10));
  Destroy(box);
  Steps(eng, 1);
  EXPECT_FALSE(down(10));
}

TEST_F(PhysicsComponents, QueriesUseLayerMasksAndShapes) {
  Box("Wall", {0, 1, 5}, {10, 2, 0.5f}, 3);
  GameObject& enemy = GameObject::Create("Enemy");
  enemy.SetLayer(4);
  enemy.transform().SetPosition({0, 0, 8});
  auto& capsule = enemy.AddComponent<CapsuleCollider>();
  capsule.center = {0, 1, 0};
  auto& physics = PhysicsSystem::Get();
  const uint32_t walls = 1u << 3, enemies = 1u << 4;

  auto scan = physics.OverlapCapsule({0, 1, 0}, {0, 1, 10}, 1, enemies);
  ASSERT_EQ(scan.size(), 1u);
  EXPECT_EQ(scan[0], &capsule);
  EXPECT_TRUE(physics.OverlapSphere({0, 1, 0}, 2, enemies).empty());
  // Line of sight: the wall is in the way, the ground is not on the mask.
  auto sight = physics.Raycast({0, 1, 0}, {0, 0, 1}, 8, walls);
  ASSERT_TRUE(sight);
  EXPECT_NEAR(sight->distance, 4.75f, 1e-3);
  EXPECT_NEAR(sight->normal.z, -1, 1e-3);
  auto cast = physics.SphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, 10, walls | enemies);
  ASSERT_TRUE(cast);
  EXPECT_NEAR(cast->distance, 4.25f, 1e-2);
  // The ground plane is a collider at height 0.
  auto ground = physics.Raycast({3, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->collider, physics.groundCollider());
  EXPECT_NEAR(ground->point.y, 0, 1e-3);
}

TEST_F(PhysicsComponents, CharacterSlidesAlongAWall) {
  Box("Wall", {0, 1, 2}, {20, 2, 0.5f});
  GameObject& hero = GameObject::Create("Hero");
  auto& controller = hero.AddComponent<CharacterController>();
  controller.center = {0, 1, 0};
  controller.radius = 0.5f;
  Steps(eng, 1);
  Vec3 total;
  for (int i = 0; i < 50; ++i) total += controller.Move({0.1f, 0, 0.1f});
  Vec3 p = hero.transform().position();
  EXPECT_NEAR(p.x, 5.0f, 0.05f);                 // all of the sideways part
  EXPECT_LE(p.z, 2 - 0.25f - 0.5f + 1e-3f);      // never into the wall
  EXPECT_GT(p.z, 2 - 0.25f - 0.5f - 0.05f);      // but right up against it
  EXPECT_FLOAT_EQ(p.y, 0);
  EXPECT_NEAR(total.x, p.x, 1e-4);
  EXPECT_TRUE(controller.isGrounded());

  // Teleporting the object moves where the next sweep starts.
  hero.transform().SetPosition({0, 0, 10});
  controller.Move({0, 0, -1});
  EXPECT_NEAR(hero.transform().position().z, 9, 1e-3);
}

TEST_F(PhysicsComponents, RigidbodyFallsToTheGroundAndSwitchesToKinematic) {
  GameObject& seed = GameObject::Create("Seed");
  seed.transform().SetPosition({0, 3, 0});
  seed.AddComponent<SphereCollider>().radius = 0.25f;
  auto& rb = seed.AddComponent<Rigidbody>();
  auto& log = seed.AddComponent<ContactLog>();
  Steps(eng, 100);
  EXPECT_NEAR(seed.transform().position().y, 0.25f, 0.03f);
  EXPECT_EQ(log.Count("CollisionEnter:Ground"), 1);

  rb.SetKinematic(true);
  seed.transform().SetPosition({0, 3, 0});
  Steps(eng, 20);
  EXPECT_FLOAT_EQ(seed.transform().position().y, 3);

  // A velocity set while kinematic takes effect once simulated.
  rb.SetVelocity({0, 0, 5});
  rb.useGravity = false;
  rb.SetKinematic(false);
  Steps(eng, 10);
  const float z = seed.transform().position().z;
  EXPECT_GT(z, 0.5f);
  Steps(eng, 10);
  EXPECT_NEAR(seed.transform().position().z - z, 1.0f, 0.05f) << "5 a second";
  EXPECT_NEAR(rb.velocity().z, 5, 1e-3);
}

TEST_F(PhysicsComponents, FastTriggerCannotPassThroughAThinWall) {
  Box("Wall", {0, 1, 5}, {10, 2, 0.2f});
  GameObject& bullet = Trigger("Bullet", {0, 1, 0}, 0.1f);
  auto& rb = bullet.AddComponent<Rigidbody>();
  rb.useGravity = false;
  auto& log = bullet.AddComponent<ContactLog>();
  rb.SetVelocity({0, 0, 75});  // 1.5 per step: no step ends inside the wall
  Steps(eng, 8);
  EXPECT_GT(bullet.transform().position().z, 6);
  EXPECT_EQ(log.Count("TriggerEnter:Wall"), 1);
  EXPECT_EQ(log.Count("TriggerExit:Wall"), 1);
}

// Walls thinner than the bullet, at speeds just above and below what could carry it over the
// wall between two steps; the start leaves the wall between two step ends where it can.
struct ThinWallCase {
  const char* name;
  float thickness, radius, perStep;
};

class TriggerMeetsAThinWall : public PhysicsComponents, public ::testing::WithParamInterface<ThinWallCase> {};

TEST_P(TriggerMeetsAThinWall, EntersAndLeavesItOnce) {
  const ThinWallCase& c = GetParam();
  Box("Wall", {0, 1, 5}, {10, 2, c.thickness});
  const float nearSide = 5 - c.thickness / 2 - c.radius;
  GameObject& bullet = Trigger("Bullet", {0, 1, nearSide - 0.001f - 10 * c.perStep}, c.radius);
  auto& rb = bullet.AddComponent<Rigidbody>();
  rb.useGravity = false;
  auto& log = bullet.AddComponent<ContactLog>();
  rb.SetVelocity({0, 0, c.perStep / 0.02f});
  Steps(eng, 10 + static_cast<int>(std::ceil(2 / c.perStep)));
  EXPECT_GT(bullet.transform().position().z, 6);
  EXPECT_EQ(log.Count("TriggerEnter:Wall"), 1);
  EXPECT_EQ(log.Count("TriggerExit:Wall"), 1);
}

INSTANTIATE_TEST_SUITE_P(Walls, TriggerMeetsAThinWall,
                         ::testing::Values(ThinWallCase{"JustOverItsReach", 0.02f, 0.1f, 0.25f},
                                           ThinWallCase{"WithinItsReach", 0.02f, 0.1f, 0.2f},
                                           ThinWallCase{"SmallBullet", 0.05f, 0.05f, 0.16f},
                                           ThinWallCase{"FoilAgainstABigBullet", 0.01f, 0.3f, 0.7f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A projectile that restates its velocity in every physics tick, as the game's bullets do.
class Restates : public Component {
 public:
  Vec3 velocity;
  void PhysicsTick() override { GetComponent<Rigidbody>()->SetVelocity(velocity); }
};

// Whatever stops a restating projectile for a while, the same velocity restated afterwards
// moves it again.
struct Interruption {
  const char* name;
  void (*stop)(GameObject&);
  void (*resume)(GameObject&);
};

class RestatedVelocity : public PhysicsComponents, public ::testing::WithParamInterface<Interruption> {};

TEST_P(RestatedVelocity, MovesTheBodyAgainAfterAnInterruption) {
  const Interruption& c = GetParam();
  GameObject& bullet = Trigger("Bullet", {0, 1, 0}, 0.1f);
  bullet.AddComponent<Rigidbody>().useGravity = false;
  bullet.AddComponent<Restates>().velocity = {0, 0, 5};
  Steps(eng, 10);
  c.stop(bullet);
  Steps(eng, 1);
  c.resume(bullet);
  Steps(eng, 1);
  const float z = bullet.transform().position().z;
  Steps(eng, 10);
  EXPECT_NEAR(bullet.transform().position().z - z, 1.0f, 0.05f) << "5 a second";
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, RestatedVelocity,
    ::testing::Values(
        Interruption{"KinematicForAStep", [](GameObject& go) { go.GetComponent<Rigidbody>()->SetKinematic(true); },
                     [](GameObject& go) { go.GetComponent<Rigidbody>()->SetKinematic(false); }},
        Interruption{"KinematicAndBackAtOnce",
                     [](GameObject& go) {
                       go.GetComponent<Rigidbody>()->SetKinematic(true);
                       go.GetComponent<Rigidbody>()->SetKinematic(false);
                     },
                     [](GameObject&) {}},
        Interruption{"StoppedByAnotherHand",
                     [](GameObject& go) {
                       go.GetComponent<Restates>()->SetEnabled(false);
                       go.GetComponent<Rigidbody>()->SetVelocity({});
                     },
                     [](GameObject& go) { go.GetComponent<Restates>()->SetEnabled(true); }},
        Interruption{"ObjectDeactivated", [](GameObject& go) { go.SetActive(false); },
                     [](GameObject& go) { go.SetActive(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Pools switch their objects off and on again: the body comes back as it was built, at rest.
TEST_F(PhysicsComponents, AReactivatedBodyIsKeptAndStartsAtRest) {
  GameObject& bullet = Trigger("Bullet", {0, 1, 0}, 0.1f);
  auto& rb = bullet.AddComponent<Rigidbody>();
  rb.useGravity = false;
  rb.SetVelocity({0, 0, 5});
  Steps(eng, 5);
  const BodyId body = bullet.GetComponent<SphereCollider>()->body();
  bullet.SetActive(false);
  bullet.transform().SetPosition({3, 1, 0});
  bullet.SetActive(true);
  EXPECT_EQ(bullet.GetComponent<SphereCollider>()->body(), body);
  EXPECT_EQ(rb.velocity(), Vec3{});
  Steps(eng, 5);
  EXPECT_EQ(bullet.transform().position(), (Vec3{3, 1, 0}));
}

// What a collider's body is follows its object's Rigidbody however that changes.
struct RigidbodyChange {
  const char* name;
  bool startWithRigidbody;
  void (*change)(GameObject&);
  bool falls;
};

class BodyFollowsItsRigidbody : public PhysicsComponents, public ::testing::WithParamInterface<RigidbodyChange> {};

TEST_P(BodyFollowsItsRigidbody, AfterAChange) {
  const RigidbodyChange& c = GetParam();
  GameObject& seed = GameObject::Create("Seed");
  seed.transform().SetPosition({0, 5, 0});
  seed.AddComponent<SphereCollider>().radius = 0.25f;
  if (c.startWithRigidbody) {
    auto& rb = seed.AddComponent<Rigidbody>();
    rb.useGravity = false;
    Steps(eng, 3);
    rb.useGravity = true;
  } else {
    Steps(eng, 3);
  }
  c.change(seed);
  Steps(eng, 1);
  const float before = seed.transform().position().y;
  Steps(eng, 10);
  if (c.falls) {
    EXPECT_LT(seed.transform().position().y, before - 0.05f);
  } else {
    EXPECT_NEAR(seed.transform().position().y, before, 0.02f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, BodyFollowsItsRigidbody,
    ::testing::Values(
        RigidbodyChange{"Added", false, [](GameObject& go) { go.AddComponent<Rigidbody>(); }, true},
        RigidbodyChange{"Destroyed", true, [](GameObject& go) { Engine::Destroy(*go.GetComponent<Rigidbody>()); },
                        false},
        RigidbodyChange{"Disabled", true, [](GameObject& go) { go.GetComponent<Rigidbody>()->SetEnabled(false); },
                        false},
        RigidbodyChange{"KinematicByItsField", true,
                        [](GameObject& go) { go.GetComponent<Rigidbody>()->isKinematic = true; }, false},
        RigidbodyChange{"GravityOffByItsField", true,
                        [](GameObject& go) { go.GetComponent<Rigidbody>()->useGravity = false; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A handler that changes scene while the step still has contacts of the old scene to deliver:
// they are delivered, and the old scene goes at the end of the frame.
TEST_F(PhysicsComponents, AContactHandlerMayChangeTheScene) {
  eng.content.Write("scenes/Next.json", R"({"objects": [{"name": "Calm"}]})");
  GameObject& door = Trigger("Door", {0, 1, 0}, 1);
  GameObject& hero = Box("Hero", {0.6f, 1, 0}, {1, 1, 1});
  GameObject& crowd = Box("Crowd", {-0.6f, 1, 0}, {1, 1, 1});
  bool loaded = false;
  std::vector<std::string> heard;
  door.AddComponent<ContactLog>().onEnter = [&](Collider&) {
    if (!loaded) loaded = SceneManager::LoadScene("Next");
  };
  for (GameObject* go : {&hero, &crowd})
    go->AddComponent<ContactLog>().onEnter = [&heard, name = go->name()](Collider& o) {
      heard.push_back(name + ":" + o.gameObject().name());
    };
  Ref<GameObject> heroRef(&hero);
  Steps(eng, 1);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(heard, (std::vector<std::string>{"Hero:Door", "Crowd:Door"}));
  EXPECT_FALSE(heroRef) << "the old scene is gone once the frame ends";
  EXPECT_NE(GameObject::Find("Calm"), nullptr);
  Steps(eng, 2);  // the new scene steps without the old bodies
}

// Moves its object at a steady speed in every fixed step, as the heroine's movement does (or
// leaves that to the simulation), and notes where the object stands when each step begins and
// where it is drawn in each frame (after LateTick, where a follow camera reads it).
class SteadyMover : public Component {
 public:
  enum class Way { Controller, Transform, Simulation };
  Way way = Way::Controller;
  Vec3 velocity{3, 0, 0};
  std::vector<Vec3> stepStarts, drawn;
  std::function<void()> onTick;
  void PhysicsTick() override {
    stepStarts.push_back(transform().position());
    const Vec3 step = velocity * Time::fixedDeltaTime();
    if (way == Way::Controller) GetComponent<CharacterController>()->Move(step);
    else if (way == Way::Transform) transform().SetPosition(transform().position() + step);
  }
  void Tick() override {
    if (onTick) onTick();
  }
  void LateTick() override { drawn.push_back(transform().position()); }
};

struct SmoothCase {
  const char* name;
  SteadyMover::Way way;
};

class DrawnBetweenSteps : public PhysicsComponents, public ::testing::WithParamInterface<SmoothCase> {
 protected:
  SteadyMover& Mover() {
    GameObject& go = GameObject::Create("Mover");
    go.transform().SetPosition({0, 1, 0});
    auto& mover = go.AddComponent<SteadyMover>();
    mover.way = GetParam().way;
    switch (mover.way) {
      case SteadyMover::Way::Controller:
        go.AddComponent<CharacterController>();
        break;
      case SteadyMover::Way::Transform:
        go.AddComponent<SphereCollider>().isTrigger = true;
        break;
      case SteadyMover::Way::Simulation: {
        go.AddComponent<SphereCollider>().isTrigger = true;
        auto& body = go.AddComponent<Rigidbody>();
        body.useGravity = false;
        body.SetVelocity(mover.velocity);
        break;
      }
    }
    return mover;
  }
};

// Steps come at 50 Hz, frames at 60: drawn as simulated, the body would stand still one frame
// in six and jump 0.06 in the others. Drawn between its last two steps it moves 0.05 a frame.
TEST_P(DrawnBetweenSteps, AtTheFrameRateWhileTheStepsStayFixed) {
  SteadyMover& mover = Mover();
  eng.Frames(6);
  mover.stepStarts.clear();
  mover.drawn.clear();
  eng.Frames(60);
  ASSERT_EQ(mover.drawn.size(), 60u);
  for (size_t i = 1; i < mover.drawn.size(); ++i)
    EXPECT_NEAR(mover.drawn[i].x - mover.drawn[i - 1].x, 3.0f / 60.0f, 1e-4f) << "frame " << i;
  ASSERT_EQ(mover.stepStarts.size(), 50u);
  for (size_t i = 1; i < mover.stepStarts.size(); ++i)
    EXPECT_NEAR(mover.stepStarts[i].x - mover.stepStarts[i - 1].x, 3.0f * 0.02f, 1e-5f) << "step " << i;
  EXPECT_LE(mover.drawn.back().x, mover.stepStarts.back().x + 3.0f * 0.02f) << "drawn behind the simulation";
}

INSTANTIATE_TEST_SUITE_P(Bodies, DrawnBetweenSteps,
                         ::testing::Values(SmoothCase{"CharacterController", SteadyMover::Way::Controller},
                                           SmoothCase{"MovedInPhysicsTick", SteadyMover::Way::Transform},
                                           SmoothCase{"Simulated", SteadyMover::Way::Simulation}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsComponents, APlacementBetweenTheStepsStands) {
  GameObject& go = GameObject::Create("Hero");
  go.AddComponent<CharacterController>();
  auto& mover = go.AddComponent<SteadyMover>();
  eng.Frames(7);
  bool placed = false;
  mover.onTick = [&] {
    if (placed) return;
    placed = true;
    go.transform().SetPosition({10, 1, 0});
    mover.stepStarts.clear();
  };
  eng.Frames(1);
  EXPECT_EQ(go.transform().position(), (Vec3{10, 1, 0})) << "the game's placement is not drawn over";
  eng.Frames(2);
  ASSERT_FALSE(mover.stepStarts.empty());
  EXPECT_NEAR(mover.stepStarts.back().x, 10.0f + 3.0f * 0.02f * static_cast<float>(mover.stepStarts.size() - 1), 1e-4f)
      << "the steps go on from there";
}

TEST_F(PhysicsComponents, ShapesOfOneObjectIgnoreEachOther) {
  GameObject& hero = GameObject::Create("Hero");
  hero.AddComponent<BoxCollider>().center = {0, 1, 0};
  auto& scan = hero.AddComponent<CapsuleCollider>();
  scan.isTrigger = true;
  scan.radius = 3;
  auto& log = hero.AddComponent<ContactLog>();
  Steps(eng, 2);
  for (const std::string& l : log.lines) EXPECT_EQ(l.find(":Hero"), std::string::npos) << l;
}

TEST_F(PhysicsComponents, ComponentsComeFromContent) {
  eng.content.Write("scenes/Arena.json", R"({"objects": [
    {"name": "Wall", "layer": 3, "position": [0, 1, 4],
     "components": [{"type": "BoxCollider", "size": [4, 2, 1], "center": [0, 0, 0]}]},
    {"name": "Zone", "components": [{"type": "SphereCollider", "radius": 2, "isTrigger": true},
                                     {"type": "CapsuleCollider", "direction": 2, "height": 4},
                                     {"type": "Rigidbody", "isKinematic": true, "mass": 2}]},
    {"name": "Hero", "components": [{"type": "CharacterController", "radius": 0.4, "height": 1.8}]}]})");
  std::string error;
  ASSERT_TRUE(SceneManager::LoadScene("Arena", &error)) << error;
  auto hit = PhysicsSystem::Get().Raycast({0, 1, 0}, {0, 0, 1}, 10, 1u << 3);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3.5f, 1e-3);
  EXPECT_EQ(GameObject::Find("Zone")->GetComponent<CapsuleCollider>()->direction, 2);
}

}  // namespace
