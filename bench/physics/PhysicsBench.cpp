// One fixed step of a busy room: 200 kinematic capsules and 300 trigger projectiles moving,
// 20 static boxes, and 200 raycasts, as the battle scene does every 0.02 s.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace engine;

// A seeded room of walls, boxes, circling capsules and flying spheres is built afresh for each
// benchmark and driven in the order move, step, cast rays. Two benchmarks time that whole
// sequence, one setting character poses directly and one sliding them; the others time the step,
// the rays or the moves alone. The movement clock is a frame counter rather than real time, so the
// workload does not depend on how fast the machine runs.
constexpr float kDt = 0.02f;
constexpr float kRoom = 20.0f;  // half size of the square room
constexpr int kWalls = 0, kCharacters = 1, kProjectiles = 2;

struct Room {
  PhysicsWorld world;
  std::vector<BodyId> characters, projectiles;
  std::vector<Vec3> homes, velocities;
  std::vector<Vec3> rayOrigins, rayDirections;
  int frame = 0;

  // The fixed seed gives every benchmark the same layout. All draws come from one generator, so
  // adding or reordering one changes everything placed after it.
  Room() {
    // Leaves out projectile against projectile, which would be 300 * 299 / 2 = 44,850 possible
    // pairs.
    world.SetLayerCollision(kProjectiles, kProjectiles, false);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> inside(-kRoom + 2, kRoom - 2), unit(-1, 1);
    auto box = [&](Vec3 at, Vec3 half, float yaw) {
      BodyDesc d;
      d.halfExtents = half;
      d.position = at;
      d.rotation = Quat::AngleAxis(yaw, Vec3::Up());
      d.layer = kWalls;
      world.Create(d);
    };
    box({0, 1, kRoom}, {kRoom, 1, 0.5f}, 0);
    box({0, 1, -kRoom}, {kRoom, 1, 0.5f}, 0);
    box({kRoom, 1, 0}, {0.5f, 1, kRoom}, 0);
    box({-kRoom, 1, 0}, {0.5f, 1, kRoom}, 0);
    // With the four walls this makes 20 boxes. The half depth cycles through 0.5, 1.5 and 2.5, and
    // the yaw grows by 15 degrees per box.
    for (int i = 0; i < 16; ++i) box({inside(rng), 1, inside(rng)}, {1, 1, 0.5f + i % 3}, 15.0f * i);

    for (int i = 0; i < 200; ++i) {
      BodyDesc d;
      d.shape = ShapeKind::Capsule;
      d.radius = 0.4f;
      d.height = 1.8f;
      d.kind = BodyKind::Kinematic;
      d.layer = kCharacters;
      d.position = {inside(rng), 0.9f, inside(rng)};
      d.userData = uint64_t(i);
      characters.push_back(world.Create(d));
      homes.push_back(d.position);
    }
    for (int i = 0; i < 300; ++i) {
      BodyDesc d;
      d.shape = ShapeKind::Sphere;
      d.radius = 0.1f;
      d.kind = BodyKind::Kinematic;
      d.isTrigger = true;
      d.layer = kProjectiles;
      d.position = {inside(rng), 0.9f, inside(rng)};
      projectiles.push_back(world.Create(d));
      // At speed 12 a projectile covers 0.24 per step of 0.02 s.
      velocities.push_back(Vec3{unit(rng), 0, unit(rng)}.Normalized() * 12.0f);
    }
    for (int i = 0; i < 200; ++i) {
      rayOrigins.push_back({inside(rng), 0.9f, inside(rng)});
      rayDirections.push_back(Vec3{unit(rng), 0, unit(rng)}.Normalized());
    }
  }

  // Characters circle their home spot; projectiles fly straight and wrap around the room.
  void MoveAll(bool slide) {
    float t = frame * kDt;
    for (size_t i = 0; i < characters.size(); ++i) {
      // The index shifts the phase by one radian per character, so they do not all move in the
      // same direction.
      float a = t + float(i);
      Vec3 target = homes[i] + Vec3{std::cos(a), 0, std::sin(a)} * 1.5f;
      if (slide) {
        // The displacement starts from the current pose, not the last target, so a character held
        // back by an obstacle tries to catch up on the next call.
        world.MoveCharacter(characters[i], target - world.GetPose(characters[i]).position);
      } else {
        world.SetPose(characters[i], target, {});
      }
    }
    for (size_t i = 0; i < projectiles.size(); ++i) {
      Vec3 p = world.GetPose(projectiles[i]).position + velocities[i] * kDt;
      // Mirrors the coordinate to the opposite side: 19.1 becomes -19.1. The velocity is kept, so
      // the next move leads back inside; the overshoot is at most one step's travel, so it does
      // not flip back and forth.
      if (std::fabs(p.x) > kRoom - 1) p.x = -p.x;
      if (std::fabs(p.z) > kRoom - 1) p.z = -p.z;
      world.SetPose(projectiles[i], p, {});
    }
    ++frame;
  }

  int CastRays() {
    int hits = 0;
    // Bits 0 and 1 give a mask of 3, so rays pass over the projectiles on layer 2.
    uint32_t mask = (1u << kWalls) | (1u << kCharacters);
    for (size_t i = 0; i < rayOrigins.size(); ++i) {
      hits += world.Raycast(rayOrigins[i], rayDirections[i], 15, mask).has_value();
    }
    return hits;
  }
};

// The whole frame: move everything, step, cast the rays.
void BM_RoomFrame(benchmark::State& state) {
  Room room;
  // Ten untimed frames let the world settle into its moving state before measuring.
  for (int i = 0; i < 10; ++i) {
    room.MoveAll(false);
    room.world.Step(kDt);
  }
  size_t events = 0;
  for (auto _ : state) {
    room.MoveAll(false);
    room.world.Step(kDt);
    events += room.world.Events().size();
    benchmark::DoNotOptimize(room.CastRays());
  }
  // The total is divided by the iteration count, giving the mean events per step.
  state.counters["events/step"] = benchmark::Counter(double(events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RoomFrame)->Unit(benchmark::kMicrosecond);

// The same with the characters moved by the sweep-and-slide controller.
void BM_RoomFrameWithCharacterController(benchmark::State& state) {
  Room room;
  for (auto _ : state) {
    room.MoveAll(true);
    room.world.Step(kDt);
    benchmark::DoNotOptimize(room.CastRays());
  }
}
BENCHMARK(BM_RoomFrameWithCharacterController)->Unit(benchmark::kMicrosecond);

void BM_StepOnly(benchmark::State& state) {
  Room room;
  for (auto _ : state) {
    // Moving is needed to give the step new poses to work on, but its cost is kept off the clock.
    state.PauseTiming();
    room.MoveAll(false);
    state.ResumeTiming();
    room.world.Step(kDt);
  }
}
BENCHMARK(BM_StepOnly)->Unit(benchmark::kMicrosecond);

void BM_200Raycasts(benchmark::State& state) {
  Room room;
  room.MoveAll(false);
  // One step after the move, then the world stays still, so each iteration casts the same rays
  // against the same poses.
  room.world.Step(kDt);
  for (auto _ : state) benchmark::DoNotOptimize(room.CastRays());
}
BENCHMARK(BM_200Raycasts)->Unit(benchmark::kMicrosecond);

}  // namespace
namespace {
// The world is never stepped here, so this shows the share of the frame spent reading and setting
// poses.
void BM_MoveOnly(benchmark::State& state) {
  Room room;
  for (auto _ : state) room.MoveAll(false);
}
BENCHMARK(BM_MoveOnly)->Unit(benchmark::kMicrosecond);
}
