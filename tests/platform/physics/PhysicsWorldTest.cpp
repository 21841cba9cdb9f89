/*
 * Holds PhysicsWorld to answers worked out by hand: rays, casts, overlaps, contact events, layers,
 * character moves, swept spheres and refused input. Tests are mostly tables of cases, and a table
 * usually builds a fresh PhysicsWorld for each case, so that ids start over and no contact carries
 * from one case to the next. Contact tests place bodies, step, and then read the events of that
 * step; queries and character moves are also made with no step before them. The fixture's log sink
 * serves the whole process, so it collects warnings from those local worlds as well as from the
 * fixture's own.
 */
#include "platform/engine/Log.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// A fiftieth of a second: 0.2 units a step is 10 m/s, and 50 steps make one second.
constexpr float kDt = 0.02f;

// The one is unsigned so that layer 31 still gives a defined shift; a layer below 0 or above 31
// would not.
uint32_t Bit(int layer) { return 1u << layer; }

// A world whose warnings are collected, so every test also checks that valid calls log nothing.
class PhysicsWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink writes through this fixture's pointer, so it may stay in place only while the
    // fixture lives; the old sink is kept to be put back.
    previous_ = Log::SetSink([this](LogLevel, const std::string& line) { logs.push_back(line); });
  }
  // Must run before the fixture goes away, or the next logged line would be written into a
  // destroyed list.
  void TearDown() override { Log::SetSink(previous_); }

  // Static, solid and on layer 0 unless told otherwise. The sizes are halves: 0.5 at x = 5 puts
  // the near face at x = 4.5.
  BodyId Box(Vec3 position, Vec3 half, BodyKind kind = BodyKind::Static, bool trigger = false,
             int layer = 0, Quat rotation = {}) {
    BodyDesc d;
    d.shape = ShapeKind::Box;
    d.halfExtents = half;
    d.position = position;
    d.rotation = rotation;
    d.kind = kind;
    d.isTrigger = trigger;
    d.layer = layer;
    return world.Create(d);
  }
  BodyId Sphere(Vec3 position, float radius, BodyKind kind = BodyKind::Static, bool trigger = false,
                int layer = 0) {
    BodyDesc d;
    d.shape = ShapeKind::Sphere;
    d.radius = radius;
    d.position = position;
    d.kind = kind;
    d.isTrigger = trigger;
    d.layer = layer;
    return world.Create(d);
  }
  // Kinematic by default, unlike the box and the sphere, because MoveCharacter is called on it.
  // The height takes in both caps, so height 1.8 centred at y = 0.9 stands on y = 0.
  BodyId Capsule(Vec3 position, float radius, float height, BodyKind kind = BodyKind::Kinematic,
                 int layer = 0) {
    BodyDesc d;
    d.shape = ShapeKind::Capsule;
    d.radius = radius;
    d.height = height;
    d.position = position;
    d.kind = kind;
    d.layer = layer;
    return world.Create(d);
  }
  // Advances one step and hands back that step's events. The same events can be read again through
  // world.Events() until the next step, which the tests do when they check the count first and the
  // kinds after.
  const std::vector<ContactEvent>& Step() {
    world.Step(kDt);
    return world.Events();
  }

  PhysicsWorld world;
  // One entry for each line logged since the test began or since it was last cleared, whichever
  // world the line came from.
  std::vector<std::string> logs;

 private:
  Log::Sink previous_;
};

// Compares each axis by itself, and with EXPECT, so one failure still shows the other axes.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Keeps the order of the hits, so comparing the result with a list also checks how the query
// sorts.
std::vector<BodyId> Ids(const std::vector<OverlapHit>& hits) {
  std::vector<BodyId> ids;
  for (const auto& h : hits) ids.push_back(h.body);
  return ids;
}

// --- Rays and casts -----------------------------------------------------------------------

struct RayCase {
  const char* name;
  BodyDesc body;
  // The direction may have any length but zero.
  Vec3 origin, direction;
  // Measured in world units, not in multiples of the direction: from y = 6 along (0, -3, 0) to a
  // top at 0.5 it is 5.5.
  float distance;
  // The normal may be written at any length; the test normalises it before comparing.
  Vec3 point, normal;
};

// Kind, trigger flag and position keep the defaults of BodyDesc: static, solid, at the origin.
BodyDesc BoxDesc(Vec3 half, Quat rotation = {}) {
  BodyDesc d;
  d.shape = ShapeKind::Box;
  d.halfExtents = half;
  d.rotation = rotation;
  return d;
}

// The centre moves the shape away from the body's position: (2, 0, 0) with radius 0.5 puts the
// near side at x = 1.5.
BodyDesc CapsuleDesc(float radius, float height, CapsuleAxis axis, Vec3 center = {}) {
  BodyDesc d;
  d.shape = ShapeKind::Capsule;
  d.radius = radius;
  d.height = height;
  d.axis = axis;
  d.center = center;
  return d;
}

TEST_F(PhysicsWorldTest, RayHitsShapesAtTheirSurface) {
  // With height 2 and radius 0.5 the cap's centre is at y = 0.5, so a ray at y = 0.75 passes 0.25
  // above it and meets the cap at x = -0.433, a distance of 4.567 from x = -5.
  const float s = std::sqrt(0.5f * 0.5f - 0.25f * 0.25f);  // cap at 0.25 above its centre
  // The turned box has a vertical edge at x = -1.414. At z = 0.3 its 45 degree face has drawn back
  // by 0.3 to x = -1.114, which gives the distance 3.886 and the normal halfway between -X and +Z.
  const RayCase cases[] = {
      {"box face", BoxDesc({1, 1, 1}), {-5, 0, 0}, {1, 0, 0}, 4, {-1, 0, 0}, {-1, 0, 0}},
      {"box top, direction not normalised", BoxDesc({1, 0.5f, 1}), {0.3f, 6, 0.2f}, {0, -3, 0}, 5.5f,
       {0.3f, 0.5f, 0.2f}, {0, 1, 0}},
      {"box turned 45 degrees", BoxDesc({1, 1, 1}, Quat::AngleAxis(45, Vec3::Up())), {-5, 0, 0.3f},
       {1, 0, 0}, 5.3f - std::sqrt(2.0f), {0.3f - std::sqrt(2.0f), 0, 0.3f}, {-1, 0, 1}},
      {"capsule side", CapsuleDesc(0.5f, 2, CapsuleAxis::Y), {-5, 0, 0}, {1, 0, 0}, 4.5f, {-0.5f, 0, 0},
       {-1, 0, 0}},
      {"capsule top of the cap", CapsuleDesc(0.5f, 2, CapsuleAxis::Y), {0, 5, 0}, {0, -1, 0}, 4, {0, 1, 0},
       {0, 1, 0}},
      {"capsule cap off its centre", CapsuleDesc(0.5f, 2, CapsuleAxis::Y), {-5, 0.75f, 0}, {1, 0, 0},
       5 - s, {-s, 0.75f, 0}, {-s / 0.5f, 0.5f, 0}},
      {"capsule along X, end on", CapsuleDesc(0.5f, 3, CapsuleAxis::X), {-5, 0, 0}, {1, 0, 0}, 3.5f,
       {-1.5f, 0, 0}, {-1, 0, 0}},
      {"capsule along Z, from above", CapsuleDesc(0.25f, 3, CapsuleAxis::Z), {0, 5, 1.2f}, {0, -1, 0},
       4.75f, {0, 0.25f, 1.2f}, {0, 1, 0}},
      {"capsule with a centre offset", CapsuleDesc(0.5f, 2, CapsuleAxis::Y, {2, 0, 0}), {-5, 0, 0},
       {1, 0, 0}, 6.5f, {1.5f, 0, 0}, {-1, 0, 0}},
  };
  for (const RayCase& c : cases) {
    PhysicsWorld w;
    BodyDesc d = c.body;
    // An arbitrary tag, to check that a hit carries back the user data of its body.
    d.userData = 77;
    BodyId id = w.Create(d);
    auto hit = w.Raycast(c.origin, c.direction, 100);
    // ASSERT, because the lines below read through the optional.
    ASSERT_TRUE(hit) << c.name;
    EXPECT_EQ(hit->body, id) << c.name;
    EXPECT_EQ(hit->userData, 77u) << c.name;
    EXPECT_NEAR(hit->distance, c.distance, 2e-3f) << c.name;
    ExpectNear(hit->point, c.point, 2e-3f, c.name);
    ExpectNear(hit->normal, c.normal.Normalized(), 2e-2f, c.name);
    // A centimetre short of the surface must miss. This also shows that reach is in world units:
    // if it grew with the length of (0, -3, 0), a reach of 5.49 would act as 16.47 and still hit.
    EXPECT_FALSE(w.Raycast(c.origin, c.direction, c.distance - 0.01f)) << c.name << ": beyond reach";
  }
  EXPECT_TRUE(logs.empty());
}

TEST_F(PhysicsWorldTest, RayMasksAndTriggers) {
  // Three boxes in a row along +X, each on a layer of its own, with the trigger nearest: near
  // faces at 1.5, 4.5 and 7.5.
  BodyId trigger = Box({2, 0, 0}, {0.5f, 0.5f, 0.5f}, BodyKind::Static, true, 1);
  BodyId wall = Box({5, 0, 0}, {0.5f, 0.5f, 0.5f}, BodyKind::Static, false, 2);
  BodyId far = Box({8, 0, 0}, {0.5f, 0.5f, 0.5f}, BodyKind::Static, false, 3);
  struct Case {
    uint32_t mask;
    bool hitTriggers;
    // kNoBody stands for an expected miss.
    BodyId nearest;
    std::vector<BodyId> all;
  };
  // A trigger is met only when its layer is in the mask and triggers are asked for. Solids need
  // the mask alone, and an empty mask meets nothing.
  const Case cases[] = {
      {PhysicsWorld::kAllLayers, false, wall, {wall, far}},
      {PhysicsWorld::kAllLayers, true, trigger, {trigger, wall, far}},
      {Bit(1), false, kNoBody, {}},
      {Bit(1), true, trigger, {trigger}},
      {Bit(2) | Bit(3), true, wall, {wall, far}},
      {Bit(3), false, far, {far}},
      {0, true, kNoBody, {}},
  };
  for (const Case& c : cases) {
    auto hit = world.Raycast({0, 0, 0}, {1, 0, 0}, 20, c.mask, c.hitTriggers);
    EXPECT_EQ(hit ? hit->body : kNoBody, c.nearest) << "mask " << c.mask << " triggers " << c.hitTriggers;
    std::vector<BodyId> all;
    // The list is compared in order, so the hits must come nearest first.
    for (const RayHit& h : world.RaycastAll({0, 0, 0}, {1, 0, 0}, 20, c.mask, c.hitTriggers)) {
      all.push_back(h.body);
    }
    EXPECT_EQ(all, c.all) << "mask " << c.mask << " triggers " << c.hitTriggers;
  }
  EXPECT_TRUE(logs.empty());
}

// Walls left alone for a few steps settle in the broad phase; whatever changes them between
// steps must still be seen by the very next ray, whatever its mask.
TEST_F(PhysicsWorldTest, RaySeesWallsChangedSinceTheLastStep) {
  // The ray looks for kWalls alone. The wall on kOther stands nearer but stays out of sight until
  // its layer changes.
  constexpr int kWalls = 3, kOther = 6, kMovers = 4;
  struct Case {
    const char* name;
    // Makes one change and returns the body that the next ray must meet.
    std::function<BodyId(PhysicsWorld&, BodyId settledWall, BodyId otherLayerWall)> change;
    float distance;  // of the hit along +x from the origin
  };
  // A default box reaches 0.5 from its centre, so walls at x = 3, 2, 6 and 8 are met at 2.5, 1.5,
  // 5.5 and 7.5. In the first three cases a ray that missed the change would answer 7.5, the
  // settled wall at x = 8.
  const Case cases[] = {
      {"moved", [](PhysicsWorld& w, BodyId wall, BodyId) { w.SetPose(wall, {3, 0, 0}, {}); return wall; }, 2.5f},
      {"created",
       [](PhysicsWorld& w, BodyId, BodyId) {
         BodyDesc d;
         d.position = {2, 0, 0};
         d.layer = kWalls;
         return w.Create(d);
       },
       1.5f},
      {"layer changed", [](PhysicsWorld& w, BodyId, BodyId other) { w.SetLayer(other, kWalls); return other; }, 5.5f},
      {"enabled again",
       [](PhysicsWorld& w, BodyId wall, BodyId) {
         w.SetEnabled(wall, false);
         // The step between switching off and on lets the world work through a step without the
         // wall, so it comes back as if new.
         w.Step(kDt);
         w.SetEnabled(wall, true);
         return wall;
       },
       7.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld w;
    BodyDesc d;
    d.position = {8, 0, 0};
    d.layer = kWalls;
    BodyId wall = w.Create(d);
    d.position = {6, 0, 0};
    d.layer = kOther;
    BodyId other = w.Create(d);
    // Something always moving, on a layer the rays do not look for.
    d.shape = ShapeKind::Sphere;
    d.position = {0, 5, 0};
    d.kind = BodyKind::Dynamic;
    d.useGravity = false;
    d.layer = kMovers;
    BodyId mover = w.Create(d);
    // It drifts at 1 m/s at y = 5, well above the rays, and without gravity it does not fall into
    // their way.
    w.SetVelocity(mover, {1, 0, 0});
    for (int i = 0; i < 5; ++i) w.Step(kDt);
    // The change comes after the settling steps, and no step follows it before the ray: that gap
    // is what the test is about.
    BodyId expected = c.change(w, wall, other);
    auto hit = w.Raycast({0, 0, 0}, {1, 0, 0}, 20, Bit(kWalls));
    EXPECT_TRUE(hit);
    // Goes on to the next case instead of ending the test, since there is no hit to read.
    if (!hit) continue;
    EXPECT_EQ(hit->body, expected);
    EXPECT_NEAR(hit->distance, c.distance, 2e-3f);
  }
  EXPECT_TRUE(logs.empty());
}

TEST_F(PhysicsWorldTest, SphereCastAndSweepFindTheNearestSolid) {
  // Stands in front of the wall, so the cast and the sweeps below find the wall only if they pass
  // over triggers.
  BodyId trigger = Box({2, 0, 0}, {0.5f, 2, 2}, BodyKind::Static, true);
  BodyId wall = Box({5, 0, 0}, {0.5f, 2, 2});
  (void)trigger;
  // The distance is that of the sphere's centre: the face is at x = 4.5, less the radius 0.5,
  // which gives 4.0. The point lies on the wall's face.
  auto cast = world.SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 20);
  ASSERT_TRUE(cast);
  EXPECT_EQ(cast->body, wall);
  EXPECT_NEAR(cast->distance, 4.0f, 2e-3f);
  ExpectNear(cast->point, {4.5f, 0, 0}, 2e-3f, "cast point");
  ExpectNear(cast->normal, {-1, 0, 0}, 1e-3f, "cast normal");
  // A reach of 3.9 leaves the sphere 0.1 short of the face.
  EXPECT_FALSE(world.SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 3.9f));
  EXPECT_FALSE(world.SphereCast({0, 0, 0}, 0.5f, {-1, 0, 0}, 20));

  // Starting against or inside the wall: moving away is free, moving in is a hit at once.
  for (float start : {4.0f, 4.1f}) {
    // At x = 4.0 the sphere just touches the face, at 4.1 it is 0.1 deep. If moving out counted as
    // a hit, a body once pressed in could not get away.
    EXPECT_FALSE(world.SweepSphere({start, 0, 0}, {0, 0, 0}, 0.5f)) << start;
    auto into = world.SweepSphere({start, 0, 0}, {6, 0, 0}, 0.5f);
    ASSERT_TRUE(into) << start;
    EXPECT_EQ(into->body, wall);
    EXPECT_NEAR(into->distance, 0, 2e-3f) << start;
  }
  EXPECT_TRUE(logs.empty());
}

// --- Exact overlaps -----------------------------------------------------------------------

// A box turned 45 degrees about Y reaches 1.414 along X and Z; its bounding box reaches the
// corners (1.414, 1.414) where the box itself is far away.
struct OverlapCase {
  Vec3 center;
  float radius;
  bool overlaps;
};
const OverlapCase kTurnedBoxCases[] = {
    {{1.2f, 0, 1.2f}, 0.2f, false},   // deep in the bounding box, 0.5 from the face
    {{0.75f, 0, 0.75f}, 0.05f, false},  // 0.06 from the face
    {{0.68f, 0, 0.68f}, 0.1f, true},   // 0.04 into the face
    {{1.5f, 0, 0}, 0.1f, true},        // over the vertical edge at x = 1.414
    {{1.54f, 0, 0}, 0.1f, false},      // just beyond that edge
    {{0, 1.05f, 0}, 0.1f, true},       // on the top face
    {{1.0f, 1.05f, 1.0f}, 0.1f, false},  // above the bounding box's corner
};

TEST_F(PhysicsWorldTest, OverlapSphereIsExactNotBoundingBox) {
  BodyId box = Box({0, 0, 0}, {1, 1, 1}, BodyKind::Static, false, 0, Quat::AngleAxis(45, Vec3::Up()));
  for (const OverlapCase& c : kTurnedBoxCases) {
    // Stays empty when the case expects no overlap, so one comparison covers both answers.
    std::vector<BodyId> expected;
    if (c.overlaps) expected.push_back(box);
    EXPECT_EQ(Ids(world.OverlapSphere(c.center, c.radius)), expected)
        << c.center.x << "," << c.center.y << "," << c.center.z;
  }
  EXPECT_TRUE(logs.empty());
}

// Puts the same placements through contact tracking instead of a query: a trigger sphere takes the
// place of the probe.
TEST_F(PhysicsWorldTest, TriggerOverlapIsExactNotBoundingBox) {
  for (const OverlapCase& c : kTurnedBoxCases) {
    PhysicsWorld w;
    BodyDesc box = BoxDesc({1, 1, 1}, Quat::AngleAxis(45, Vec3::Up()));
    w.Create(box);
    BodyDesc probe;
    probe.shape = ShapeKind::Sphere;
    probe.radius = c.radius;
    probe.position = c.center;
    probe.isTrigger = true;
    probe.kind = BodyKind::Kinematic;
    w.Create(probe);
    for (int i = 0; i < 3; ++i) {
      w.Step(kDt);
      // A pair whose bounding boxes overlap while the shapes are apart must give no event at all.
      // The count is asserted because the first event is read next.
      ASSERT_EQ(w.Events().size(), c.overlaps ? 1u : 0u) << c.center.x << "," << c.center.z;
      if (c.overlaps) {
        // The pair holds still, so the first step enters and the later ones stay.
        EXPECT_EQ(w.Events()[0].kind, i == 0 ? ContactKind::Enter : ContactKind::Stay);
        EXPECT_TRUE(w.Events()[0].isTrigger);
      }
    }
  }
}

TEST_F(PhysicsWorldTest, OverlapQueriesFilterAndSort) {
  // Seen from x = 1, this sphere and the box are each 0.5 away and the trigger's surface is at the
  // probe's centre, so a radius of 0.6 reaches all three.
  BodyId a = Sphere({0, 0, 0}, 0.5f, BodyKind::Static, false, 1);
  BodyId trigger = Sphere({0.5f, 0, 0}, 0.5f, BodyKind::Static, true, 1);
  BodyId b = Box({2, 0, 0}, {0.5f, 0.5f, 0.5f}, BodyKind::Kinematic, false, 2);
  BodyId away = Sphere({0, 3, 0}, 0.5f, BodyKind::Dynamic, false, 2);
  (void)away;
  // Triggers are left out unless asked for.
  EXPECT_EQ(Ids(world.OverlapSphere({1, 0, 0}, 0.6f)), (std::vector<BodyId>{a, b}));
  // The order is by id: by distance the trigger would come first.
  EXPECT_EQ(Ids(world.OverlapSphere({1, 0, 0}, 0.6f, PhysicsWorld::kAllLayers, true)),
            (std::vector<BodyId>{a, trigger, b}));
  EXPECT_EQ(Ids(world.OverlapSphere({1, 0, 0}, 0.6f, Bit(2), true)), (std::vector<BodyId>{b}));
  // A capsule lying along X from -1 to 3 touches all three, not the sphere above.
  EXPECT_EQ(Ids(world.OverlapCapsule({-1, 0.9f, 0}, {3, 0.9f, 0}, 0.45f, PhysicsWorld::kAllLayers, true)),
            (std::vector<BodyId>{a, trigger, b}));
  // The capsule's underside is at y = 1.1 - 0.45 = 0.65, above the tops at 0.5; in the query
  // before it was at 0.45, just inside them.
  EXPECT_EQ(Ids(world.OverlapCapsule({-1, 1.1f, 0}, {3, 1.1f, 0}, 0.45f)), (std::vector<BodyId>{}));
  // Standing upright between the sphere and the box, touching neither.
  EXPECT_EQ(Ids(world.OverlapCapsule({1.25f, -2, 0}, {1.25f, 2, 0}, 0.2f)), (std::vector<BodyId>{}));
  EXPECT_TRUE(logs.empty());
}

// --- Contact events -----------------------------------------------------------------------

struct PassCase {
  const char* name;
  bool moverTrigger;
  BodyKind moverKind;
  bool zoneTrigger;
  // The exit step is the first step apart, one after the last overlap: step 13 still overlaps,
  // step 14 gives the Exit.
  int enterStep, exitStep;  // of the steps numbered from 0
};

TEST_F(PhysicsWorldTest, BodyPassingThroughGivesEnterStayExit) {
  // A sphere of radius 0.25 crosses a box spanning x in [-0.5, 0.5], 0.2 per step from x = -2:
  // its centre is at -2 + 0.2 k at step k, so it overlaps from k = 7 (x = -0.6) to k = 13
  // (x = 0.6) and is 0.05 clear at k = 6 and k = 14.
  const PassCase cases[] = {
      {"kinematic body through a trigger", false, BodyKind::Kinematic, true, 7, 14},
      {"trigger through a static wall", true, BodyKind::Kinematic, false, 7, 14},
      {"trigger through a trigger", true, BodyKind::Kinematic, true, 7, 14},
      {"kinematic body against a static wall", false, BodyKind::Kinematic, false, 7, 14},
      {"dynamic body flying through a trigger", false, BodyKind::Dynamic, true, 7, 14},
  };
  for (const PassCase& c : cases) {
    PhysicsWorld w;
    BodyDesc zone = BoxDesc({0.5f, 0.5f, 0.5f});
    zone.isTrigger = c.zoneTrigger;
    // Created before the mover, so it has the lower id and comes as the first body of the pair.
    BodyId zoneId = w.Create(zone);
    BodyDesc mover;
    mover.shape = ShapeKind::Sphere;
    mover.radius = 0.25f;
    mover.position = {-2, 0, 0};
    mover.kind = c.moverKind;
    mover.isTrigger = c.moverTrigger;
    mover.useGravity = false;
    BodyId moverId = w.Create(mover);
    // 0.2 / 0.02 is 10 m/s. The dynamic mover stands at -2 before its first step and the kinematic
    // one is put there, so both can share the same expected steps only if a step's events tell
    // where the bodies stood when it began.
    if (c.moverKind == BodyKind::Dynamic) w.SetVelocity(moverId, {0.2f / kDt, 0, 0});

    // What the entries start as does not matter: an entry is compared only after the flag for its
    // step was found set.
    std::vector<ContactKind> seen(25, ContactKind::Stay);
    std::vector<bool> any(25, false);
    for (int k = 0; k < 25; ++k) {
      if (c.moverKind == BodyKind::Kinematic) w.SetPose(moverId, {-2 + 0.2f * k, 0, 0}, {});
      w.Step(kDt);
      // One pair of bodies gives at most one event a step here.
      ASSERT_LE(w.Events().size(), 1u) << c.name << " step " << k;
      if (w.Events().empty()) continue;
      const ContactEvent& e = w.Events()[0];
      EXPECT_EQ(e.a, zoneId) << c.name;
      EXPECT_EQ(e.b, moverId) << c.name;
      EXPECT_EQ(e.isTrigger, c.moverTrigger || c.zoneTrigger) << c.name;
      any[k] = true;
      seen[k] = e.kind;
    }
    for (int k = 0; k < 25; ++k) {
      // No event may come before the enter step or after the exit step.
      if (k < c.enterStep || k > c.exitStep) {
        EXPECT_FALSE(any[k]) << c.name << " step " << k;
      } else {
        ASSERT_TRUE(any[k]) << c.name << " step " << k;
        ContactKind expected = k == c.enterStep  ? ContactKind::Enter
                               : k == c.exitStep ? ContactKind::Exit
                                                 : ContactKind::Stay;
        EXPECT_EQ(seen[k], expected) << c.name << " step " << k;
      }
    }
  }
}

// The solver keeps correcting a resting crate. Once it has landed, that must not show as a contact
// that ends and begins again.
TEST_F(PhysicsWorldTest, ResolvedContactDoesNotFlicker) {
  BodyId floor = Box({0, -0.5f, 0}, {5, 0.5f, 5});
  BodyDesc crate = BoxDesc({0.3f, 0.3f, 0.3f});
  crate.kind = BodyKind::Dynamic;
  crate.position = {0, 1, 0};
  BodyId id = world.Create(crate);
  int enters = 0, exits = 0, stays = 0;
  // The crate's underside starts 0.7 above the floor, so the first steps give no events; 150 steps
  // leave room for more than 100 Stays after the landing.
  for (int k = 0; k < 150; ++k) {
    for (const ContactEvent& e : Step()) {
      EXPECT_EQ(e.a, floor);
      EXPECT_EQ(e.b, id);
      EXPECT_FALSE(e.isTrigger);
      // Each comparison adds 0 or 1 to its counter.
      enters += e.kind == ContactKind::Enter;
      exits += e.kind == ContactKind::Exit;
      stays += e.kind == ContactKind::Stay;
    }
  }
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 0);
  EXPECT_GT(stays, 100);
  // At rest the centre is half the crate's height above the floor's top at y = 0, give or take two
  // centimetres.
  EXPECT_NEAR(world.GetPose(id).position.y, 0.3f, 0.02f);
}

struct PairRuleCase {
  BodyKind kindA;
  bool triggerA;
  BodyKind kindB;
  bool triggerB;
  bool reported;
};

TEST_F(PhysicsWorldTest, WhichPairsReport) {
  // Two solid static bodies report nothing. A trigger on either side, or a kinematic body, is
  // enough to make the pair report.
  const PairRuleCase cases[] = {
      {BodyKind::Static, false, BodyKind::Static, false, false},
      {BodyKind::Static, true, BodyKind::Static, false, true},
      {BodyKind::Static, true, BodyKind::Static, true, true},
      {BodyKind::Kinematic, false, BodyKind::Static, false, true},
      {BodyKind::Kinematic, false, BodyKind::Kinematic, false, true},
      {BodyKind::Kinematic, true, BodyKind::Kinematic, false, true},
  };
  for (const PairRuleCase& c : cases) {
    PhysicsWorld w;
    BodyDesc a = BoxDesc({0.5f, 0.5f, 0.5f});
    a.kind = c.kindA;
    a.isTrigger = c.triggerA;
    BodyDesc b = a;
    b.kind = c.kindB;
    b.isTrigger = c.triggerB;
    // Boxes of half size 0.5 at a distance of 0.8 overlap by 0.2, so only the rule for the pair
    // can keep an event away.
    b.position = {0.8f, 0, 0};
    w.Create(a);
    w.Create(b);
    w.Step(kDt);
    EXPECT_EQ(w.Events().size(), c.reported ? 1u : 0u)
        << int(c.kindA) << c.triggerA << " vs " << int(c.kindB) << c.triggerB;
  }
}

// Pairs of bodies without mass are not measured again while neither is placed: the answer must
// still follow every placement of either body, a placement on the very same spot included.
TEST_F(PhysicsWorldTest, PairsAtRestFollowEveryPlacement) {
  struct Case {
    const char* name;
    BodyKind kindA;
    bool triggerA;
    BodyKind kindB;
    bool triggerB;
  };
  const Case cases[] = {
      {"trigger over a wall", BodyKind::Static, true, BodyKind::Static, false},
      {"kinematic body at a wall", BodyKind::Kinematic, false, BodyKind::Static, false},
      {"kinematic trigger over a kinematic body", BodyKind::Kinematic, true, BodyKind::Kinematic, false},
  };
  for (const Case& c : cases) {
    PhysicsWorld w;
    BodyDesc a = BoxDesc({0.5f, 0.5f, 0.5f});
    a.kind = c.kindA;
    a.isTrigger = c.triggerA;
    BodyDesc b;
    b.shape = ShapeKind::Capsule;
    b.radius = 0.3f;
    b.height = 1.5f;
    b.kind = c.kindB;
    b.isTrigger = c.triggerB;
    // The capsule reaches back to x = 0.4 and the box out to 0.5, an overlap of 0.1.
    b.position = {0.7f, 0, 0};
    const BodyId ida = w.Create(a), idb = w.Create(b);
    // Takes one step and writes its events as letters: E for enter, S for stay, X for exit, and
    // nothing for a step without events.
    auto step = [&] {
      w.Step(kDt);
      std::string seen;
      for (const ContactEvent& e : w.Events()) seen += e.kind == ContactKind::Enter ? "E" : e.kind == ContactKind::Stay ? "S" : "X";
      return seen;
    };
    std::string story;
    for (int i = 0; i < 3; ++i) story += step() + ".";
    // Apart, off the box's corner: their bounding boxes still overlap, so the pair stays.
    w.SetPose(idb, {0.78f, 0, 0.78f}, {});
    // The capsule's axis is 0.28 * 1.414 = 0.396 from the box's corner, more than its radius of
    // 0.3, while its bounds begin at 0.48, inside the box's 0.5. The first step apart gives X, the
    // next one nothing.
    story += step() + ".";
    story += step() + ".";
    w.SetPose(idb, {0.7f, 0, 0}, {});  // back
    story += step() + ".";
    w.SetPose(idb, {0.7f, 0, 0}, {});  // the same spot again
    story += step() + ".";
    w.SetPose(ida, {0, 3, 0}, {});  // the other one leaves
    story += step() + ".";
    story += step();
    // Read between the dots: enter and two stays, exit, an empty step, enter on coming back, stay
    // on the same spot, exit when the box leaves, and an empty last step with no dot after it.
    EXPECT_EQ(story, "E.S.S.X..E.S.X.") << c.name;
  }
}

TEST_F(PhysicsWorldTest, ReenabledTriggerOverExistingOverlapReportsEnter) {
  BodyId wall = Box({0, 0, 0}, {1, 1, 1});
  BodyId trigger = Sphere({0.5f, 0, 0}, 0.3f, BodyKind::Static, true);
  // Asserted first, since reading the first event of an empty list would be undefined.
  ASSERT_EQ(Step().size(), 1u);
  EXPECT_EQ(world.Events()[0].kind, ContactKind::Enter);
  EXPECT_EQ(Step()[0].kind, ContactKind::Stay);

  // Nothing moves, yet switching off must end the contact, with one Exit on the next step and
  // silence after it.
  world.SetEnabled(trigger, false);
  ASSERT_EQ(Step().size(), 1u);
  EXPECT_EQ(world.Events()[0].kind, ContactKind::Exit);
  EXPECT_EQ(world.Events()[0].a, wall);
  EXPECT_EQ(world.Events()[0].b, trigger);
  EXPECT_TRUE(Step().empty());
  EXPECT_TRUE(Step().empty());

  // Again nothing moves: the overlap that was there all along must be found anew and reported as a
  // beginning.
  world.SetEnabled(trigger, true);
  ASSERT_EQ(Step().size(), 1u);
  EXPECT_EQ(world.Events()[0].kind, ContactKind::Enter);
  EXPECT_EQ(Step()[0].kind, ContactKind::Stay);

  // Off and on again between two steps: the handler sees the old contact end and a new one begin.
  world.SetEnabled(trigger, false);
  world.SetEnabled(trigger, true);
  // Both events concern the same pair, and their order matters: a handler that keeps a flag would
  // be left with it cleared if the Enter came before the Exit.
  ASSERT_EQ(Step().size(), 2u);
  EXPECT_EQ(world.Events()[0].kind, ContactKind::Exit);
  EXPECT_EQ(world.Events()[1].kind, ContactKind::Enter);
  EXPECT_EQ(Step()[0].kind, ContactKind::Stay);
  EXPECT_TRUE(logs.empty());
}

TEST_F(PhysicsWorldTest, DisabledBodyIsOutOfQueries) {
  BodyId box = Box({3, 0, 0}, {0.5f, 0.5f, 0.5f});
  world.SetEnabled(box, false);
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, 10));
  EXPECT_TRUE(world.OverlapSphere({3, 0, 0}, 1).empty());
  // The sweep runs from x = 0 to 6 through the box at x = 3, so only its being off lets the path
  // through.
  EXPECT_FALSE(world.SweepSphere({0, 0, 0}, {6, 0, 0}, 0.2f));
  // Moved while disabled, found where it was put once back.
  world.SetPose(box, {5, 0, 0}, {});
  world.SetEnabled(box, true);
  auto hit = world.Raycast({0, 0, 0}, {1, 0, 0}, 10);
  ASSERT_TRUE(hit);
  // The near face of the box at x = 5, and no longer the 2.5 of its place before.
  EXPECT_NEAR(hit->distance, 4.5f, 2e-3f);
}

TEST_F(PhysicsWorldTest, DestroyWhileOverlappingGivesOneExit) {
  // The ways in which one or both bodies of a pair can go between two steps; each must end the
  // contact exactly once.
  enum Removal { DestroyTrigger, DestroyOther, DestroyBoth, DisableThenDestroy };
  for (Removal removal : {DestroyTrigger, DestroyOther, DestroyBoth, DisableThenDestroy}) {
    PhysicsWorld w;
    // Made first, so that it is the first body of the pair in the Exit.
    BodyDesc other = BoxDesc({1, 1, 1});
    other.kind = BodyKind::Kinematic;
    BodyId otherId = w.Create(other);
    BodyDesc trigger = BoxDesc({0.5f, 0.5f, 0.5f});
    trigger.isTrigger = true;
    BodyId triggerId = w.Create(trigger);
    w.Step(kDt);
    ASSERT_EQ(w.Events().size(), 1u);

    if (removal == DestroyTrigger || removal == DestroyBoth) w.Destroy(triggerId);
    if (removal == DestroyOther || removal == DestroyBoth) w.Destroy(otherId);
    if (removal == DisableThenDestroy) {
      w.SetEnabled(triggerId, false);
      w.Destroy(triggerId);
    }
    w.Step(kDt);
    // Removing both bodies, or disabling one and then destroying it, must not give a second Exit.
    // The event still names ids that are already destroyed, so a handler may not count on looking
    // them up.
    ASSERT_EQ(w.Events().size(), 1u) << removal;
    EXPECT_EQ(w.Events()[0].kind, ContactKind::Exit) << removal;
    EXPECT_EQ(w.Events()[0].a, otherId) << removal;
    EXPECT_EQ(w.Events()[0].b, triggerId) << removal;
    EXPECT_TRUE(w.Events()[0].isTrigger) << removal;
    // The Exit belongs to a single step and must not come again.
    w.Step(kDt);
    EXPECT_TRUE(w.Events().empty()) << removal;
  }
}

TEST_F(PhysicsWorldTest, EventsAreOrderedByPairAndRepeatable) {
  // Builds the same scene and drives it the same way on each call, appending every event to the
  // log, so that two runs can be compared.
  auto run = [](std::vector<ContactEvent>& log) {
    PhysicsWorld w;
    // Created so that the broad phase meets the pairs in no particular order.
    std::vector<BodyId> triggers;
    // Made from x = 5 downwards, so ids rise while x falls. Neighbours are 1 apart with radii of
    // 0.6 and therefore overlap at first.
    for (int i = 5; i >= 0; --i) {
      BodyDesc t;
      t.shape = ShapeKind::Sphere;
      t.radius = 0.6f;
      t.position = {float(i), 0, 0};
      t.isTrigger = true;
      t.kind = BodyKind::Kinematic;
      triggers.push_back(w.Create(t));
    }
    BodyDesc wall = BoxDesc({4, 0.5f, 0.2f});
    // The wall's near face is at z = 0.5 and the spheres reach 0.6, so each touches it at the
    // start.
    wall.position = {2.5f, 0, 0.7f};
    w.Create(wall);
    for (int k = 0; k < 20; ++k) {
      for (size_t i = 0; i < triggers.size(); ++i) {
        // Every second sphere slides away along -Z. Neighbours part once sqrt(1 + (0.1 k)^2)
        // passes 1.2, at k = 7, so the log holds exits as well as enters and stays.
        w.SetPose(triggers[i], {float(5 - int(i)) + 0.05f * k, 0, -0.1f * k * (i % 2)}, {});
      }
      w.Step(kDt);
      for (size_t e = 1; e < w.Events().size(); ++e) {
        const ContactEvent& p = w.Events()[e - 1];
        const ContactEvent& q = w.Events()[e];
        // Strictly rising by the first id and then the second, which also rules out the same pair
        // twice in a step.
        EXPECT_TRUE(p.a < q.a || (p.a == q.a && p.b < q.b)) << "step " << k;
      }
      for (const ContactEvent& e : w.Events()) {
        EXPECT_LT(e.a, e.b);
        log.push_back(e);
      }
    }
  };
  std::vector<ContactEvent> first, second;
  run(first);
  run(second);
  // Asserted, because the loop below indexes both logs by the length of the first.
  ASSERT_EQ(first.size(), second.size());
  // Keeps the comparison from passing on empty or nearly empty logs.
  EXPECT_GT(first.size(), 20u);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_TRUE(first[i].a == second[i].a && first[i].b == second[i].b && first[i].kind == second[i].kind);
  }
}

// --- Layers -------------------------------------------------------------------------------

struct LayerCase {
  int layerA, layerB;
  int offA, offB;  // the pair of layers switched off
  // Whether the two overlapping bodies should still report each other.
  bool contact;
};

TEST_F(PhysicsWorldTest, LayerMatrixDecidesWhichPairsInteract) {
  // The order in which a pair of layers is named does not matter, a layer can be switched off
  // against itself, switching off another pair changes nothing, and the outermost layers 0 and 31
  // count too.
  const LayerCase cases[] = {
      {1, 2, 1, 2, false}, {1, 2, 2, 1, false}, {3, 3, 3, 3, false},
      {1, 2, 1, 3, true},  {1, 1, 1, 2, true},  {0, 31, 31, 0, false},
  };
  for (const LayerCase& c : cases) {
    PhysicsWorld w;
    // Set before the bodies exist, so the rule has to hold for bodies made later.
    w.SetLayerCollision(c.offA, c.offB, false);
    BodyDesc trigger = BoxDesc({0.5f, 0.5f, 0.5f});
    trigger.isTrigger = true;
    trigger.layer = c.layerA;
    BodyDesc body = BoxDesc({0.5f, 0.5f, 0.5f});
    body.kind = BodyKind::Kinematic;
    body.layer = c.layerB;
    body.position = {0.5f, 0, 0};
    w.Create(trigger);
    w.Create(body);
    w.Step(kDt);
    EXPECT_EQ(w.Events().size(), c.contact ? 1u : 0u) << c.layerA << "/" << c.layerB;
  }
}

TEST_F(PhysicsWorldTest, LayerChangesEndAndStartContacts) {
  BodyId trigger = Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, BodyKind::Static, true, 1);
  BodyId body = Box({0.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, BodyKind::Kinematic, false, 2);
  ASSERT_EQ(Step().size(), 1u);

  // The boxes go on overlapping: only the switched rule can end the contact, and it must do so on
  // the next step.
  world.SetLayerCollision(1, 2, false);
  ASSERT_EQ(Step().size(), 1u);
  EXPECT_EQ(world.Events()[0].kind, ContactKind::Exit);
  EXPECT_TRUE(Step().empty());
  // Neither body moves: the pair must be found again all the same.
  world.SetLayerCollision(2, 1, true);
  ASSERT_EQ(Step().size(), 1u);
  EXPECT_EQ(world.Events()[0].kind, ContactKind::Enter);

  // Layers 1 and 2 meet again by now and layer 3 is shut off from 1, so the contact can end only
  // through the body's own move to layer 3.
  world.SetLayerCollision(1, 3, false);
  world.SetLayer(body, 3);
  ASSERT_EQ(Step().size(), 1u);
  EXPECT_EQ(world.Events()[0].kind, ContactKind::Exit);
  // Back on a layer that meets the trigger's, with neither body moved, the contact begins again.
  world.SetLayer(body, 2);
  ASSERT_EQ(Step().size(), 1u);
  EXPECT_EQ(world.Events()[0].kind, ContactKind::Enter);
  EXPECT_EQ(world.Events()[0].a, trigger);
  EXPECT_TRUE(logs.empty());
}

// --- Kinematic switch ---------------------------------------------------------------------

TEST_F(PhysicsWorldTest, KinematicSwitchKeepsTheBodyWhereItIs) {
  // Spans y from 2 to 6, so the ball, which starts at 5 and falls only briefly, stays inside for
  // the whole test and its contact has no reason to end.
  BodyId zone = Box({0, 4, 0}, {2, 2, 2}, BodyKind::Static, true);
  BodyDesc d;
  d.shape = ShapeKind::Sphere;
  d.radius = 0.25f;
  d.kind = BodyKind::Dynamic;
  d.position = {0.5f, 5, 0.25f};
  // A turn, so that losing the rotation in the switch would show.
  d.rotation = Quat::AngleAxis(30, Vec3::Up());
  BodyId ball = world.Create(d);
  // Lets the ball gain speed first, so the switch happens in mid fall and not at rest.
  for (int k = 0; k < 10; ++k) Step();
  Pose before = world.GetPose(ball);
  ASSERT_LT(before.position.y, 4.9f);  // it was falling
  ASSERT_LT(world.GetVelocity(ball).y, -1.0f);

  world.SetKinematic(ball, true);
  // Checked before any step: the switch itself must not move the body.
  ExpectNear(world.GetPose(ball).position, before.position, 1e-5f, "just switched");
  for (int k = 0; k < 10; ++k) {
    const auto& events = Step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ContactKind::Stay) << "the switch is not an exit and enter";
    EXPECT_EQ(events[0].a, zone);
  }
  ExpectNear(world.GetPose(ball).position, before.position, 1e-5f, "held kinematic");
  EXPECT_NEAR(world.GetPose(ball).rotation.y, before.rotation.y, 1e-5f);
  // The speed of the fall must not linger while the ball is held.
  ExpectNear(world.GetVelocity(ball), {}, 1e-5f, "kinematic at rest");

  world.SetKinematic(ball, false);
  ExpectNear(world.GetPose(ball).position, before.position, 1e-5f, "back to dynamic");
  Step();
  // Switching back must not break the contact either.
  EXPECT_EQ(world.Events()[0].kind, ContactKind::Stay);
  for (int k = 0; k < 5; ++k) Step();
  EXPECT_LT(world.GetPose(ball).position.y, before.position.y - 0.01f) << "falls again";
  // Falls straight down: neither the switches nor the trigger around it may push it sideways.
  EXPECT_NEAR(world.GetPose(ball).position.x, before.position.x, 1e-4f);
  EXPECT_TRUE(logs.empty());
}

TEST_F(PhysicsWorldTest, GravityCanBeSwitchedOffPerBody) {
  BodyDesc d;
  d.shape = ShapeKind::Sphere;
  d.radius = 0.2f;
  d.kind = BodyKind::Dynamic;
  d.position = {0, 5, 0};
  d.useGravity = false;
  BodyId floating = world.Create(d);
  // The same description serves for a second body, which differs in gravity and place alone.
  d.useGravity = true;
  d.position = {3, 5, 0};
  BodyId falling = world.Create(d);
  world.SetVelocity(floating, {1, 0, 0});
  for (int k = 0; k < 50; ++k) Step();
  // Switching kinematic and back re-adds the body, which must not give it gravity.
  world.SetKinematic(floating, true);
  // Switching to kinematic drops the velocity and switching back does not restore it, so in the
  // next 50 steps the ball must stay at x = 1.
  world.SetKinematic(floating, false);
  for (int k = 0; k < 50; ++k) Step();
  EXPECT_NEAR(world.GetPose(floating).position.y, 5, 1e-4f);
  EXPECT_NEAR(world.GetPose(floating).position.x, 1, 1e-3f) << "50 steps at 1 m/s, then cleared";
  EXPECT_LT(world.GetPose(falling).position.y, 0);
}

// --- Character controller -----------------------------------------------------------------

struct SlideCase {
  float wallYaw;  // degrees about Y
  float moveStep;
  BodyKind wallKind;
};

TEST_F(PhysicsWorldTest, CharacterSlidesAlongATurnedWallAndNeverEntersIt) {
  // Half the height less the radius is 0.5, the distance from the capsule's centre to each cap
  // centre used in the overlap check below.
  const float radius = 0.4f, height = 1.8f;
  const SlideCase cases[] = {
      {45, 0.05f, BodyKind::Static}, {45, 0.5f, BodyKind::Static},  {45, 1.5f, BodyKind::Static},
      {-45, 0.2f, BodyKind::Static}, {45, 0.2f, BodyKind::Kinematic}, {30, 0.1f, BodyKind::Static},
  };
  for (const SlideCase& c : cases) {
    PhysicsWorld w;
    Quat turn = Quat::AngleAxis(c.wallYaw, Vec3::Up());
    BodyDesc wall = BoxDesc({0.1f, 2, 20}, turn);
    wall.kind = c.wallKind;
    w.Create(wall);
    const Vec3 n = turn * Vec3{-1, 0, 0};  // the wall's face towards the character
    // The level direction along the wall, at right angles to its normal.
    const Vec3 tangent = Vec3::Cross(Vec3::Up(), n).Normalized();
    BodyDesc body = CapsuleDesc(radius, height, CapsuleAxis::Y);
    body.kind = BodyKind::Kinematic;
    // Starts 1.5 from the wall's middle plane: less half the thickness, 0.1, and the radius, 0.4,
    // that leaves a gap of 1.
    body.position = n * 1.5f + Vec3{0, height / 2, 0};
    body.layer = 1;
    BodyId hero = w.Create(body);
    // Equal parts into the wall and along it: for a step of 0.5, 0.35 each.
    const Vec3 move = -n * (c.moveStep * 0.7f) + tangent * (c.moveStep * 0.7f);

    bool touched = false;
    // Enough moves for 8 units at any step size, such as 16 moves at 0.5. The part along the wall
    // adds up to at most 5.6, so she does not run off its end, 20 from the middle.
    for (int k = 0; k < int(8 / c.moveStep); ++k) {
      SCOPED_TRACE("yaw " + std::to_string(c.wallYaw) + " step " + std::to_string(c.moveStep) + " move " +
                   std::to_string(k));
      Vec3 before = w.GetPose(hero).position;
      Vec3 actual = w.MoveCharacter(hero, move);
      Vec3 after = w.GetPose(hero).position;
      // The value returned must be what really happened to the pose, not what was asked for.
      ExpectNear(after - before, actual, 1e-5f, "returned displacement");
      EXPECT_FLOAT_EQ(after.y, height / 2);
      // The distance from the wall's middle plane along its normal, less half the wall's thickness
      // and the radius.
      float gap = Vec3::Dot(after, n) - 0.1f - radius;
      ASSERT_GT(gap, 0.001f);
      // She is on layer 1 and the mask asks for layer 0 alone, so the query cannot find her own
      // capsule.
      EXPECT_TRUE(w.OverlapCapsule(after - Vec3{0, 0.5f, 0}, after + Vec3{0, 0.5f, 0}, radius, Bit(0)).empty());
      // The flag is set further down, so this check starts with the move after she reached the
      // wall. The move that reaches it still covers the rest of the gap and is not a pure slide.
      if (touched) {
        // Sliding: the part along the wall is kept, the part into it dropped.
        ExpectNear(actual, tangent * (c.moveStep * 0.7f), 2e-3f, "slide");
      }
      if (gap < 0.0065f) touched = true;  // held at the skin width
      w.Step(kDt);
    }
    // Without this, a case that stopped short of the wall would pass with no slide checked.
    EXPECT_TRUE(touched) << "yaw " << c.wallYaw << " step " << c.moveStep;
  }
  EXPECT_TRUE(logs.empty());
}

TEST_F(PhysicsWorldTest, CharacterStopsInACorner) {
  // The walls are 0.2 thick and centred at 2, so their inner faces are at 1.9 and her centre may
  // come no nearer than 1.5 on either axis.
  Box({0, 1, 2}, {3, 1, 0.1f});
  Box({2, 1, 0}, {0.1f, 1, 3});
  BodyId hero = Capsule({0, 0.9f, 0}, 0.4f, 1.8f);
  Vec3 position;
  for (int k = 0; k < 60; ++k) {
    // The move has an upward part, but her height must stay the same: a character move acts in the
    // ground plane.
    world.MoveCharacter(hero, Vec3{0.3f, 0.1f, 0.25f});
    position = world.GetPose(hero).position;
    ASSERT_LT(position.x, 1.9f - 0.4f);
    ASSERT_LT(position.z, 1.9f - 0.4f);
    ASSERT_FLOAT_EQ(position.y, 0.9f);
  }
  // She must also get there, within two centimetres of both walls, and not stop at the first one
  // she meets.
  EXPECT_GT(position.x, 1.9f - 0.4f - 0.02f);
  EXPECT_GT(position.z, 1.9f - 0.4f - 0.02f);
}

TEST_F(PhysicsWorldTest, CharacterPassesWhatDoesNotBlockIt) {
  enum Kind { TriggerWall, DynamicCrate, OtherLayer };
  for (Kind kind : {TriggerWall, DynamicCrate, OtherLayer}) {
    PhysicsWorld w;
    // Matters only to the last kind, where the wall is on layer 2 and she is on layer 1.
    w.SetLayerCollision(1, 2, false);
    BodyDesc wall = BoxDesc({0.1f, 1, 3});
    wall.position = {2, 1, 0};
    wall.isTrigger = kind == TriggerWall;
    wall.kind = kind == DynamicCrate ? BodyKind::Dynamic : BodyKind::Static;
    // Keeps the dynamic crate in her way instead of letting it fall.
    wall.useGravity = false;
    wall.layer = kind == OtherLayer ? 2 : 0;
    w.Create(wall);
    BodyDesc body = CapsuleDesc(0.4f, 1.8f, CapsuleAxis::Y);
    body.kind = BodyKind::Kinematic;
    body.position = {0, 0.9f, 0};
    body.layer = 1;
    BodyId hero = w.Create(body);
    // One move from x = 0 to 4, straight through the wall at x = 2, must come back at its full
    // length.
    Vec3 actual = w.MoveCharacter(hero, {4, 0, 0});
    ExpectNear(actual, {4, 0, 0}, 1e-5f, "unblocked");
  }
}

// The floor under her never stops a level move, wherever on it she starts and however far she
// goes (off its edge too); what stands on it does.
TEST_F(PhysicsWorldTest, CharacterOnAFloorIsStoppedOnlyByWhatStandsOnIt) {
  struct Case {
    const char* name;
    float sink;       // how far her feet start below the floor's top
    Vec3 start, move;
    bool crate;       // a crate 0.3 high whose near face is at x = 2
    float reachedX;   // where she ends
  };
  const float radius = 0.4f, height = 1.8f;
  // The floor ends at x = 10, so the third case walks 2 units past its edge. The crate stops her
  // centre one radius before its face, at x = 1.6.
  const Case cases[] = {
      {"across the floor", 0, {0, 0, 0}, {4, 0, 2}, false, 4},
      {"feet a hair in the floor", 0.004f, {0, 0, 0}, {4, 0, 2}, false, 4},
      {"off the floor's edge", 0, {8, 0, 0}, {4, 0, 0}, false, 12},
      {"into a low crate", 0, {0, 0, 0}, {4, 0, 0}, true, 2 - radius},
  };
  for (const Case& c : cases) {
    PhysicsWorld w;
    w.Create(BoxDesc({10, 0.5f, 10}));  // top at y = 0.5
    if (c.crate) {
      BodyDesc crate = BoxDesc({0.5f, 0.15f, 3});
      // Its underside is on the floor's top at y = 0.5 and its own top is at 0.8, lower than the
      // centre of her bottom cap at 0.9.
      crate.position = {2.5f, 0.65f, 0};
      w.Create(crate);
    }
    BodyDesc body = CapsuleDesc(radius, height, CapsuleAxis::Y);
    body.kind = BodyKind::Kinematic;
    // Half her height above the floor's top, less the amount her feet start inside it.
    body.position = c.start + Vec3{0, 0.5f + height / 2 - c.sink, 0};
    BodyId hero = w.Create(body);
    w.Step(kDt);
    // Twenty short moves, so that each starts again from where the last one left her on the floor.
    for (int k = 0; k < 20; ++k) w.MoveCharacter(hero, c.move / 20.0f);
    // The tolerance takes in the small gap kept to the crate and the rounding of her foot: 0.1
    // below the cap's centre she is only 0.387 wide, which lets her 0.013 nearer.
    EXPECT_NEAR(w.GetPose(hero).position.x, c.reachedX, 0.02f) << c.name;
  }
  EXPECT_TRUE(logs.empty());
}

// --- Fast projectiles ---------------------------------------------------------------------

struct ProjectileCase {
  float speed;     // m/s; at 0.02 s a step, 50 is one metre a step
  float angleDeg;  // off the wall's normal, in the ground plane
  float radius;
};

TEST_F(PhysicsWorldTest, SweptProjectileDoesNotTunnel) {
  BodyId wall = Box({5, 1, 0}, {0.1f, 1, 10});  // 0.2 thick, face at x = 4.9
  // At 500 m/s a step covers 10 units, fifty times the wall's thickness, so testing only the
  // positions between steps would miss it. At 60 degrees the path reaches the face at z = 8.5,
  // still within the wall's half width of 10.
  const ProjectileCase cases[] = {
      {50, 0, 0.05f}, {50, 30, 0.05f}, {250, 0, 0.05f}, {500, 60, 0.02f}, {37, 10, 0.2f},
  };
  for (const ProjectileCase& c : cases) {
    float a = c.angleDeg * kDeg2Rad;
    Vec3 velocity = Vec3{std::cos(a), 0, std::sin(a)} * c.speed;
    Vec3 p{0, 0.5f, 0};
    std::optional<RayHit> hit;
    // The limit only keeps a miss from looping on for ever: the slowest case, 37 m/s at 10
    // degrees, gains 0.73 a step along X and arrives on the seventh.
    for (int k = 0; k < 200 && !hit; ++k) {
      Vec3 next = p + velocity * kDt;
      hit = world.SweepSphere(p, next, c.radius);
      // On a hit the position stays at the start of that sweep, because the hit distance below is
      // measured from there.
      if (!hit) p = next;
    }
    ASSERT_TRUE(hit) << "speed " << c.speed << " angle " << c.angleDeg;
    EXPECT_EQ(hit->body, wall);
    EXPECT_NEAR(hit->point.x, 4.9f, 2e-3f);
    Vec3 centre = p + velocity.Normalized() * hit->distance;
    // The sphere's centre stops one radius before the face at any angle: with radius 0.2, at x =
    // 4.7.
    EXPECT_NEAR(centre.x, 4.9f - c.radius, 2e-3f) << "speed " << c.speed << " angle " << c.angleDeg;
    ExpectNear(hit->normal, {-1, 0, 0}, 1e-3f, "normal");
  }
  EXPECT_TRUE(logs.empty());
}

// --- Failing soft -------------------------------------------------------------------------

TEST_F(PhysicsWorldTest, BadInputIsLoggedNotFatal) {
  struct Case {
    const char* name;
    std::function<void(PhysicsWorld&)> call;
    // A part of the line to be logged, naming the bad value or the call that refused it.
    const char* logged;
  };
  BodyDesc badSphere;
  badSphere.shape = ShapeKind::Sphere;
  badSphere.radius = -1;
  BodyDesc badBox = BoxDesc({1, NAN, 1});
  BodyDesc badCapsule = CapsuleDesc(0.5f, -2, CapsuleAxis::Z);
  // Starts from the bad sphere, but its radius is put right, so the mass is the only thing left to
  // complain about.
  BodyDesc badMass = badSphere;
  badMass.radius = 1;
  badMass.kind = BodyKind::Dynamic;
  badMass.mass = 0;
  BodyDesc badLayer = BoxDesc({1, 1, 1});
  badLayer.layer = 40;
  const Case cases[] = {
      {"negative radius", [&](PhysicsWorld& w) { w.Create(badSphere); }, "bad radius -1"},
      {"NaN half extent", [&](PhysicsWorld& w) { w.Create(badBox); }, "bad half extent y nan"},
      {"negative height", [&](PhysicsWorld& w) { w.Create(badCapsule); }, "bad capsule height -2"},
      {"zero mass", [&](PhysicsWorld& w) { w.Create(badMass); }, "bad mass 0"},
      {"layer out of range", [&](PhysicsWorld& w) { w.Create(badLayer); }, "bad layer 40"},
      {"unknown destroy", [](PhysicsWorld& w) { w.Destroy(999); }, "Destroy: unknown body 999"},
      {"unknown pose", [](PhysicsWorld& w) { w.SetPose(999, {}, {}); }, "SetPose: unknown body 999"},
      {"unknown get", [](PhysicsWorld& w) { EXPECT_EQ(w.GetPose(42).position, Vec3{}); }, "unknown body 42"},
      {"unknown move", [](PhysicsWorld& w) { EXPECT_EQ(w.MoveCharacter(7, {1, 0, 0}), Vec3{}); },
       "MoveCharacter: unknown body 7"},
      {"destroyed twice",
       [](PhysicsWorld& w) {
         BodyId id = w.Create(BodyDesc{});
         // The first call must log nothing; only the second names the body as unknown.
         w.Destroy(id);
         w.Destroy(id);
       },
       "Destroy: unknown body 1"},
      {"zero ray", [](PhysicsWorld& w) { EXPECT_FALSE(w.Raycast({}, {}, 10)); }, "Raycast"},
      {"NaN overlap", [](PhysicsWorld& w) { EXPECT_TRUE(w.OverlapSphere({}, NAN).empty()); }, "OverlapSphere"},
      {"bad layer pair", [](PhysicsWorld& w) { w.SetLayerCollision(-1, 3, false); }, "bad layer -1"},
      {"bad step", [](PhysicsWorld& w) { w.Step(0); }, "bad dt 0"},
      {"velocity of a static body", [](PhysicsWorld& w) { w.SetVelocity(w.Create(BodyDesc{}), {1, 0, 0}); },
       "not dynamic"},
  };
  for (const Case& c : cases) {
    // Drops the line of the case before, so that the count below belongs to this case alone.
    logs.clear();
    PhysicsWorld w;
    c.call(w);
    // Exactly one line: a bad call must neither pass unnoticed nor be reported twice.
    ASSERT_EQ(logs.size(), 1u) << c.name;
    EXPECT_NE(logs[0].find(c.logged), std::string::npos) << c.name << ": " << logs[0];
    // The world still works.
    w.Step(kDt);
    // Far from the bodies these cases make near the origin, so the right answer is an empty one.
    EXPECT_TRUE(w.OverlapSphere({50, 50, 50}, 1).empty());
  }
}

TEST_F(PhysicsWorldTest, BadSizesStillMakeUsableBodies) {
  BodyDesc d;
  d.shape = ShapeKind::Sphere;
  d.radius = 0;
  d.position = {3, 0, 0};
  BodyId tiny = world.Create(d);
  // The radius of 0 is reported, yet the body is made and can be hit, so a bad size does not leave
  // a hole in the scene.
  EXPECT_EQ(logs.size(), 1u);
  auto hit = world.Raycast({0, 0, 0}, {1, 0, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, tiny);
  // A capsule shorter than its caps is a sphere, which is no error.
  logs.clear();
  // Height 0.3 is less than the two caps' 1.0, which leaves no straight part and makes a sphere of
  // radius 0.5.
  BodyId round = world.Create(CapsuleDesc(0.5f, 0.3f, CapsuleAxis::Y));
  EXPECT_TRUE(logs.empty());
  auto top = world.Raycast({0, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->body, round);
  // From y = 5 down to the sphere's top at 0.5; a shape cut to the height of 0.3 would be met at
  // 4.85.
  EXPECT_NEAR(top->distance, 4.5f, 2e-3f);
}

}  // namespace
}  // namespace engine
