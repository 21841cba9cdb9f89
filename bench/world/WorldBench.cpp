// One fixed step of a crowded room through the components: 200 agents chasing a moving target,
// 300 projectile triggers flying, and 200 line-of-sight rays. The counters split the step
// into its parts (navigation, physics, rays), timed by marker systems around the real ones.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/StepMarker.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace engine;

namespace {

using bench::Clock;
using bench::Ms;
using Marker = bench::StepMarker;

}  // namespace

// The world is built once and each iteration advances it by 0.02 s. The benchmark's own time also
// covers moving the target and resetting the bullets, so it is more than the sum of the three
// counters.
static void BM_WorldStep(benchmark::State& state) {
  EngineConfig cfg;
  cfg.dataDir = std::filesystem::temp_directory_path().string();
  // A fixed seed, so the bullets' random starting places are meant to repeat from run to run.
  cfg.seed = 7;
  Engine eng(cfg);
  // Layer numbers, not masks: the ray test below shifts a bit by kWalls, giving mask 8.
  constexpr int kWalls = 3, kEnemies = 4, kBullets = 5;
  GameObject& level = GameObject::Create("Level");
  auto& surface = level.AddComponent<NavMeshSurface>();
  surface.size = {40, 0, 40};
  surface.obstacleTags = {"Obstacle"};
  for (int i = 0; i < 8; ++i) {
    GameObject& o = GameObject::Create("Obstacle");
    o.SetTag("Obstacle");
    o.SetLayer(kWalls);
    // Two lines of four boxes, at x -12, -4, 4 and 12, with z -6 for the first four and 6 for the
    // rest. Centred at height 1 and 2 high, they stand on the ground.
    o.transform().SetPosition({-12.0f + 8.0f * (i % 4), 1, i < 4 ? -6.0f : 6.0f});
    o.AddComponent<BoxCollider>().size = {2, 2, 2};
  }
  GameObject& target = GameObject::Create("Hero");
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 200; ++i) {
    GameObject& e = GameObject::Create("Enemy");
    e.SetLayer(kEnemies);
    // A grid of 20 by 10: the first agent is at -18, -18 and the last at x 16.2, z -7.2, within
    // the 40 by 40 surface.
    e.transform().SetPosition({-18.0f + (i % 20) * 1.8f, 0, -18.0f + (i / 20) * 1.2f});
    auto& c = e.AddComponent<CapsuleCollider>();
    c.center = {0, 1, 0};
    agents.push_back(&e.AddComponent<NavMeshAgent>());
  }
  std::vector<Rigidbody*> bullets;
  for (int i = 0; i < 300; ++i) {
    GameObject& b = GameObject::Create("Bullet");
    b.SetLayer(kBullets);
    b.transform().SetPosition({Random::Range(-18.0f, 18.0f), 1, Random::Range(-18.0f, 18.0f)});
    auto& s = b.AddComponent<SphereCollider>();
    s.radius = 0.15f;
    s.isTrigger = true;
    auto& rb = b.AddComponent<Rigidbody>();
    // Without gravity the bullets stay level at height 1 and keep flying for as long as the
    // benchmark runs.
    rb.useGravity = false;
    bullets.push_back(&rb);
  }
  auto& physics = PhysicsSystem::Get();
  // Navigation runs before physics in the fixed step; markers go before, between and after.
  Clock::time_point beforeNav, beforePhysics, afterPhysics;
  // The first argument places a marker in the step's order. Each one fills its time point during
  // Step(), and the loop reads them afterwards.
  eng.AddSystem(std::make_unique<Marker>(-1000, beforeNav));
  eng.AddSystem(std::make_unique<Marker>(-150, beforePhysics));
  eng.AddSystem(std::make_unique<Marker>(1000, afterPhysics));
  double navMs = 0, physicsMs = 0, raysMs = 0;
  // Bullets ignore each other, which leaves out up to 300 * 299 / 2 = 44,850 pairs.
  physics.IgnoreLayerCollision(kBullets, kBullets);
  // Two frames run ahead of the loop, so first-frame work stays out of the timing.
  eng.RunFrames(2, 0.02f);
  int step = 0;
  for (auto _ : state) {
    float t = step * 0.02f;
    // The target circles at radius 12; one turn takes about 21 s of game time, or some 1,047
    // steps.
    target.transform().SetPosition({std::sin(t * 0.3f) * 12, 0, std::cos(t * 0.3f) * 12});
    // All 200 agents get a new destination in the same step, every 0.14 s of game time, starting
    // with step 0. Path costs therefore come in bursts and only an average over many steps is
    // meaningful.
    if (step % 7 == 0)
      for (NavMeshAgent* a : agents) a->SetDestination(target.transform().position());
    for (size_t i = 0; i < bullets.size(); ++i) {
      Transform& bt = bullets[i]->transform();
      Vec3 p = bt.position();
      // Bullets that leave the room return to the centre, so the number in flight stays at 300. At
      // 0.4 units a step, one flying along an axis needs about 48 steps to get out.
      if (std::fabs(p.x) > 19 || std::fabs(p.z) > 19) bt.SetPosition({0, 1, 0});
      // Turning 0.7 radians per bullet spreads the directions. The velocity is set again each
      // step, so the speed is 20 whatever the last step did to it.
      float a = static_cast<float>(i) * 0.7f;
      bullets[i]->SetVelocity({std::sin(a) * 20, 0, std::cos(a) * 20});
    }
    eng.Step(0.02f);
    // The span between two markers also counts any other system ordered between them.
    navMs += Ms(beforeNav, beforePhysics);
    physicsMs += Ms(beforePhysics, afterPhysics);
    Clock::time_point raysStart = Clock::now();
    Vec3 eye = target.transform().position() + Vec3{0, 1, 0};
    for (NavMeshAgent* a : agents) {
      Vec3 d = a->transform().position() + Vec3{0, 1, 0} - eye;
      // The direction is not normalised; its length is passed as the reach, so the ray ends at the
      // agent. The mask leaves only walls to hit, not agents or bullets.
      benchmark::DoNotOptimize(physics.Raycast(eye, d, d.Magnitude(), 1u << kWalls));
    }
    raysMs += Ms(raysStart, Clock::now());
    ++step;
  }
  // The sums are divided by the iterations, giving milliseconds per step.
  state.counters["nav_ms"] = benchmark::Counter(navMs, benchmark::Counter::kAvgIterations);
  state.counters["physics_ms"] = benchmark::Counter(physicsMs, benchmark::Counter::kAvgIterations);
  state.counters["rays_ms"] = benchmark::Counter(raysMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMillisecond)->MinTime(3.0);
