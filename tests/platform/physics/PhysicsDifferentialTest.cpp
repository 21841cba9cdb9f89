// The world's own ray walk and contact tracking held to Bullet's routines on random scenes:
// boxes, spheres and capsules, resting and moving, solid and trigger, on four layers, moved,
// switched off and on and moved between layers from round to round. Many rays carry masks that
// miss every moving layer, so they take the walk over resting bodies alone.
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr float kDt = 0.02f;
// Bullet's convex ray test stops within millimetres of round surfaces; the world's own is exact.
constexpr float kDistanceTolerance = 0.02f;
// How close a ray may pass a shape that Bullet's ray cast still counts as met.
constexpr float kNearMiss = 0.1f;
// Contacts within this of the touching limit may fall either way.
constexpr float kContactBand = 0.002f;
// The step meets two boxes with Bullet's box-box routine, on sharp boxes; contactPairTest meets
// them with edges and corners rounded by the collision margin (at most 1 cm), which stands back
// from a sharp corner by margin * (sqrt 3 - 1): two corners that touch may measure this far apart.
constexpr float kBoxRounding = 2 * 0.01f * 0.7320508f;
// Bullet's convex ray cast loses precision on long rays (centimetres at 30 m).
constexpr float kRayLength = 12;
constexpr int kWallLayer = 2;  // static bodies only, seldom moved: they settle into the resting tree

class Scene {
 public:
  Scene(uint32_t seed, int bodies) : rng_(seed) {
    for (int i = 0; i < bodies; ++i) Add();
  }

  PhysicsWorld world;

  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(float p) { return Uniform(0, 1) < p; }
  Vec3 Place() { return {Uniform(-8, 8), Uniform(0, 3), Uniform(-8, 8)}; }
  Quat Turn() { return Quat::Euler(Uniform(-180, 180), Uniform(-180, 180), Uniform(-180, 180)); }

  // Moves, teleports, switches and re-layers a few bodies, as a busy room does between steps.
  // The one teleported is a wall when `wall` is set; returns where it now stands.
  Vec3 Stir(bool wall) {
    for (Body& b : bodies_) {
      if (b.kind == BodyKind::Kinematic && Chance(0.5f)) {
        b.position = b.position + Vec3{Uniform(-0.3f, 0.3f), 0, Uniform(-0.3f, 0.3f)};
        world.SetPose(b.id, b.position, b.rotation);
      }
    }
    // Walls too are placed now and then (a crate moved by a script): until they settle again,
    // rays against walls alone must look among the moving bodies as well.
    std::vector<Body*> candidates;
    for (Body& b : bodies_)
      if ((b.layer == kWallLayer) == wall) candidates.push_back(&b);
    Body& placed = *candidates[static_cast<size_t>(Pick(static_cast<int>(candidates.size())))];
    placed.position = Place();
    world.SetPose(placed.id, placed.position, placed.rotation);
    Body& switched = bodies_[static_cast<size_t>(Pick(static_cast<int>(bodies_.size())))];
    switched.enabled = !switched.enabled;
    world.SetEnabled(switched.id, switched.enabled);
    if (Chance(0.3f)) {
      Body& moved = bodies_[static_cast<size_t>(Pick(static_cast<int>(bodies_.size())))];
      if (moved.layer != kWallLayer) {
        moved.layer = moved.layer == 0 ? 3 : 0;
        world.SetLayer(moved.id, moved.layer);
      }
    }
    return placed.position;
  }

  bool IsBox(BodyId id) const { return descs_[id - 1].shape == ShapeKind::Box; }

  // For failure messages: what the body is and where it stands now.
  std::string Describe(BodyId id) const {
    const BodyDesc& d = descs_[id - 1];
    const Body& b = bodies_[id - 1];
    const char* shapes[] = {"box", "sphere", "capsule"};
    const char* kinds[] = {"static", "kinematic", "dynamic"};
    char text[400];
    std::snprintf(text, sizeof text,
                  "body %u: %s%s %s on layer %d%s, half (%g %g %g) radius %g height %g axis %d, at (%g %g %g) turned (%g %g %g %g)",
                  id, d.isTrigger ? "trigger " : "", kinds[static_cast<int>(b.kind)], shapes[static_cast<int>(d.shape)],
                  b.layer, b.enabled ? "" : " (off)", d.halfExtents.x, d.halfExtents.y, d.halfExtents.z, d.radius, d.height,
                  static_cast<int>(d.axis), b.position.x, b.position.y, b.position.z, b.rotation.x, b.rotation.y,
                  b.rotation.z, b.rotation.w);
    return text;
  }

  struct Ray {
    Vec3 origin, direction;
    uint32_t mask;
    bool triggers;
  };
  // A ray in any direction, or aimed at `target` when one is given.
  Ray RandomRay(const Vec3* target = nullptr) {
    Ray r;
    r.origin = {Uniform(-10, 10), Uniform(0.1f, 3), Uniform(-10, 10)};
    r.direction = target ? (*target - r.origin).Normalized()
                         : Vec3{Uniform(-1, 1), Uniform(-0.3f, 0.3f), Uniform(-1, 1)}.Normalized();
    const uint32_t masks[] = {PhysicsWorld::kAllLayers, 1u << kWallLayer, (1u << kWallLayer) | 1u, 1u << 3,
                              static_cast<uint32_t>(1 + Pick(15))};
    r.mask = masks[Pick(5)];
    r.triggers = Chance(0.5f);
    return r;
  }

 private:
  struct Body {
    BodyId id;
    Vec3 position;
    Quat rotation;
    BodyKind kind;
    int layer;
    bool enabled = true;
  };

  void Add() {
    BodyDesc d;
    const int shape = Pick(3);
    d.shape = shape == 0 ? ShapeKind::Box : shape == 1 ? ShapeKind::Sphere : ShapeKind::Capsule;
    d.halfExtents = {Uniform(0.2f, 1.5f), Uniform(0.2f, 1.5f), Uniform(0.2f, 1.5f)};
    d.radius = Uniform(0.2f, 0.9f);
    d.height = Uniform(0.5f, 3);
    d.axis = static_cast<CapsuleAxis>(Pick(3));
    d.layer = Pick(4);
    d.kind = d.layer == kWallLayer || Chance(0.4f) ? BodyKind::Static : BodyKind::Kinematic;
    d.isTrigger = d.layer != kWallLayer && Chance(0.25f);
    d.position = Place();
    d.rotation = Turn();
    bodies_.push_back({world.Create(d), d.position, d.rotation, d.kind, d.layer});
    descs_.push_back(d);
  }

  std::mt19937 rng_;
  std::vector<Body> bodies_;
  std::vector<BodyDesc> descs_;  // as made, by id - 1
};

std::string Describe(const std::vector<RayHit>& hits) {
  std::string out;
  for (const RayHit& h : hits) out += std::to_string(h.body) + "@" + std::to_string(h.distance) + " ";
  return out;
}

const RayHit* Find(const std::vector<RayHit>& hits, BodyId body) {
  for (const RayHit& h : hits)
    if (h.body == body) return &h;
  return nullptr;
}

std::vector<BodyId> Bodies(const std::vector<RayHit>& a, const std::vector<RayHit>& b) {
  std::set<BodyId> all;
  for (const RayHit& h : a) all.insert(h.body);
  for (const RayHit& h : b) all.insert(h.body);
  return {all.begin(), all.end()};
}

// Same bodies, each at nearly the same distance.
bool Agree(const std::vector<RayHit>& ours, const std::vector<RayHit>& bullet) {
  for (BodyId body : Bodies(ours, bullet)) {
    const RayHit* a = Find(ours, body);
    const RayHit* b = Find(bullet, body);
    if (!a || !b || std::abs(a->distance - b->distance) > kDistanceTolerance) return false;
  }
  return true;
}

// Bullet's convex ray cast meets a shape only to within centimetres: near an edge it may take
// another face, or meet a shape the ray passes a few centimetres from. Such a ray is told apart
// by the world's exact test: moved a centimetre sideways it meets other bodies or the same ones
// at other distances, or the shape lies within a few centimetres of it.
bool NearAnEdge(PhysicsWorld& world, const Scene::Ray& r, const std::vector<RayHit>& ours) {
  const Vec3 side = Vec3::Cross(r.direction, {0, 1, 0}).Normalized();
  const Vec3 up = Vec3::Cross(side, r.direction).Normalized();
  for (const Vec3 nudge : {side, side * -1.0f, up, up * -1.0f}) {
    if (!Agree(world.RaycastAll(r.origin + nudge * 0.01f, r.direction, kRayLength, r.mask, r.triggers), ours)) return true;
  }
  return false;
}

// The shape lies within kNearMiss of the ray but the ray does not go through it, as told by
// overlap tests (Bullet's contactTest), which the ray walk under test plays no part in.
bool PassesClose(PhysicsWorld& world, const Scene::Ray& r, const RayHit& bulletHit) {
  const Vec3 end = r.origin + r.direction * std::min(bulletHit.distance + 0.1f, kRayLength);
  auto meets = [&](float radius) {
    for (const OverlapHit& h : world.OverlapCapsule(r.origin, end, radius, PhysicsWorld::kAllLayers, true))
      if (h.body == bulletHit.body) return true;
    return false;
  };
  return meets(kNearMiss) && !meets(0.002f);
}

// Bullet's cast meets a shape the ray starts in at once; the world's ray passes out of it.
bool StartsInside(PhysicsWorld& world, const Scene::Ray& r, const RayHit& bulletHit) {
  if (bulletHit.distance > 0.001f) return false;
  for (const OverlapHit& h : world.OverlapSphere(r.origin, 0.001f, PhysicsWorld::kAllLayers, true))
    if (h.body == bulletHit.body) return true;
  return false;
}

// Whether the two answers differ only as Bullet's precision allows.
bool Tolerable(PhysicsWorld& world, const Scene::Ray& r, const std::vector<RayHit>& ours, const std::vector<RayHit>& bullet) {
  for (BodyId body : Bodies(ours, bullet)) {
    const RayHit* a = Find(ours, body);
    const RayHit* b = Find(bullet, body);
    if (a && b && std::abs(a->distance - b->distance) <= kDistanceTolerance) continue;
    if (!a && (PassesClose(world, r, *b) || StartsInside(world, r, *b))) continue;
    if (!NearAnEdge(world, r, ours)) return false;
  }
  return true;
}

// Rooms of a few dozen bodies, where a ray tests every body's box, and crowded ones, where it
// walks the broad phase's trees.
struct SceneCase {
  uint32_t seed;
  int bodies;
};

class PhysicsDifferentialTest : public testing::TestWithParam<SceneCase> {};

TEST_P(PhysicsDifferentialTest, RaysAndContactsMatchBulletsOwnRoutines) {
  Scene scene(GetParam().seed, GetParam().bodies);
  PhysicsWorld& world = scene.world;
  int rays = 0, skimming = 0, contactsCompared = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Some queries come between two steps, right after a wall was placed; the steps in between
    // let it settle again.
    const bool stepped = round % 4 != 3;
    Vec3 placed;
    const bool stirred = round > 5;  // the first steps let the walls settle
    if (stirred) placed = scene.Stir(!stepped);
    if (stepped) world.Step(kDt);

    for (int i = 0; i < 25; ++i) {
      const Scene::Ray r = scene.RandomRay(stirred && i % 3 == 0 ? &placed : nullptr);
      const auto ours = world.RaycastAll(r.origin, r.direction, kRayLength, r.mask, r.triggers);
      const auto bullet = world.ReferenceRaycastAll(r.origin, r.direction, kRayLength, r.mask, r.triggers);
      ++rays;
      if (!Agree(ours, bullet)) {
        std::string bodies;
        for (BodyId id : Bodies(ours, bullet)) bodies += "\n " + scene.Describe(id);
        ASSERT_TRUE(Tolerable(world, r, ours, bullet))
            << "ray from (" << r.origin.x << " " << r.origin.y << " " << r.origin.z << ") along (" << r.direction.x << " "
            << r.direction.y << " " << r.direction.z << "), mask " << r.mask << ", triggers " << r.triggers
            << "\n ours:   " << Describe(ours) << "\n bullet: " << Describe(bullet) << bodies;
        ++skimming;
        continue;
      }
      const auto nearest = world.Raycast(r.origin, r.direction, kRayLength, r.mask, r.triggers);
      ASSERT_EQ(nearest.has_value(), !ours.empty());
      if (nearest) EXPECT_EQ(nearest->body, ours.front().body);
    }

    if (!stepped) continue;
    std::set<std::pair<BodyId, BodyId>> touching;
    for (const ContactEvent& e : world.Events())
      if (e.kind != ContactKind::Exit) touching.insert({e.a, e.b});
    const auto reference = world.ReferenceTouching(kContactBand);
    for (const auto& p : reference) {
      // The step meets two boxes with Bullet's box-box routine, which finds only boxes that
      // overlap; contactPairTest measures every pair's gap.
      const bool boxes = scene.IsBox(p.a) && scene.IsBox(p.b);
      const float limit = p.isTrigger || boxes ? 0.0f : 0.01f;
      if (p.distance < limit - kContactBand) {
        EXPECT_TRUE(touching.count({p.a, p.b})) << "Bullet finds them touching at " << p.distance << "\n "
                                                << scene.Describe(p.a) << "\n " << scene.Describe(p.b);
        ++contactsCompared;
      }
    }
    const auto rounded = world.ReferenceTouching(kBoxRounding);
    for (const auto& pair : touching) {
      const auto& allowed = scene.IsBox(pair.first) && scene.IsBox(pair.second) ? rounded : reference;
      EXPECT_TRUE(std::any_of(allowed.begin(), allowed.end(),
                              [&](const auto& p) { return p.a == pair.first && p.b == pair.second; }))
          << "the world reports them touching, Bullet does not\n " << scene.Describe(pair.first) << "\n "
          << scene.Describe(pair.second);
    }
  }
  EXPECT_LT(skimming * 20, rays) << "only a few rays may skim a silhouette";
  EXPECT_GT(contactsCompared, 20) << "the scenes must hold contacts to compare";
}

INSTANTIATE_TEST_SUITE_P(Seeds, PhysicsDifferentialTest,
                         testing::Values(SceneCase{1, 40}, SceneCase{2, 40}, SceneCase{3, 40}, SceneCase{4, 40},
                                         SceneCase{5, 150}, SceneCase{6, 150}));

// Pairs that only report touching are measured by the world's own routine; every mix of shapes
// and of trigger or solid is held to Bullet's on many placements around the touching distance.
TEST(PhysicsPairTest, UnresolvedPairsTouchAsBulletsOwnRoutineSays) {
  struct Mix {
    ShapeKind a, b;
  };
  const Mix mixes[] = {{ShapeKind::Box, ShapeKind::Sphere},     {ShapeKind::Box, ShapeKind::Capsule},
                       {ShapeKind::Sphere, ShapeKind::Sphere},  {ShapeKind::Sphere, ShapeKind::Capsule},
                       {ShapeKind::Capsule, ShapeKind::Capsule}, {ShapeKind::Capsule, ShapeKind::Box}};
  std::mt19937 rng(7);
  auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  auto shape = [&](ShapeKind kind) {
    BodyDesc d;
    d.shape = kind;
    d.halfExtents = {uniform(0.1f, 1.5f), uniform(0.1f, 1.5f), uniform(0.1f, 1.5f)};
    d.radius = uniform(0.1f, 0.9f);
    d.height = uniform(0.2f, 3);
    d.axis = static_cast<CapsuleAxis>(std::uniform_int_distribution<int>(0, 2)(rng));
    d.rotation = Quat::Euler(uniform(-180, 180), uniform(-180, 180), uniform(-180, 180));
    return d;
  };
  for (const Mix& mix : mixes) {
    for (const bool trigger : {true, false}) {
      int touching = 0, apart = 0;
      std::unique_ptr<PhysicsWorld> made;
      BodyId ida = kNoBody, idb = kNoBody;
      for (int i = 0; i < 400; ++i) {
        // A few shapes, each placed many times: placing is what the world must notice.
        if (i % 20 == 0) {
          made = std::make_unique<PhysicsWorld>();
          BodyDesc a = shape(mix.a), b = shape(mix.b);
          a.isTrigger = trigger;
          a.kind = trigger ? BodyKind::Static : BodyKind::Kinematic;
          ida = made->Create(a);
          idb = made->Create(b);
        }
        PhysicsWorld& world = *made;
        world.SetPose(idb, {uniform(-1.6f, 1.6f), uniform(-1.6f, 1.6f), uniform(-1.6f, 1.6f)},
                      Quat::Euler(uniform(-180, 180), uniform(-180, 180), uniform(-180, 180)));
        world.Step(kDt);
        const bool reported = std::any_of(world.Events().begin(), world.Events().end(),
                                          [](const ContactEvent& e) { return e.kind != ContactKind::Exit; });
        const auto reference = world.ReferenceTouching(1);
        const float gap = reference.empty() ? 1e9f : reference[0].distance;
        // Bullet's routine for two spheres, as for two boxes, reports only shapes that overlap.
        const bool spheres = mix.a == ShapeKind::Sphere && mix.b == ShapeKind::Sphere;
        const float limit = trigger || spheres ? 0.0f : 0.01f;
        if (std::abs(gap - limit) < kContactBand) continue;
        const bool expected = gap < limit;
        (expected ? touching : apart)++;
        ASSERT_EQ(reported, expected) << "Bullet measures " << gap << " between body " << ida << " and " << idb
                                      << " of mix " << &mix - mixes << (trigger ? " as trigger" : " as solid")
                                      << ", placement " << i;
      }
      EXPECT_GT(touching, 40) << &mix - mixes << trigger;
      EXPECT_GT(apart, 40) << &mix - mixes << trigger;
    }
  }
}

}  // namespace
}  // namespace engine
