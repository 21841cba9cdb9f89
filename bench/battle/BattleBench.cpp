// The first level at its busiest, measured per fixed step, side by side in one run:
//   BM_FirstLevelActors: the game's own actors: the heroine walking and firing, 200 enemies
//     testing their way to her every seventh frame and chasing along the navigation mesh round
//     the obstacles, and 300 of her bullets in flight across the rooms (those that hit something
//     start a new flight between steps);
//   BM_FirstLevelRaw: the same library work on the same level without the game: 200 plain
//     navigation agents planning and walking the same way, 300 trigger bodies flying that stop
//     at what they meet and start again between steps, and the heroine's scan (one capsule
//     overlap and a line-of-sight ray per candidate every sixth step).
// Each reports the mean and the 99th percentile of a step; the run ends with their ratio, the
// share the game logic adds on top of the raw library cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "battle/enemies/EnemyController.h"
#include "battle/heroine/Player.h"
#include "battle/pools/EnemiesPooling.h"
#include "battle/pools/PlayerBulletPooling.h"
#include "bench/BattleScene.h"
#include "bench/StepMarker.h"
#include "bench/StepTiming.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using bench::Clock;

using bench::CpuMs;

constexpr int kEnemies = 200;
constexpr int kBullets = 300;
constexpr int kWarmUp = 100;
constexpr int kSteps = 1000;
constexpr float kStep = bench::kFixedStep;
// The level's layers: walls and obstacles on the default one, enemies on their own.
constexpr int kWallLayer = 0;
constexpr int kEnemyLayer = 8;

// The figures of every run of a benchmark (repetitions run interleaved with the other's).
struct Figures {
  std::vector<double> means, p99s;
  static double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }
};
Figures g_actors, g_raw;

// Where the fight happens: the two rooms behind the first door, both doors open.
engine::Vec3 EnemyStart(int i) {
  return {-5.5f + static_cast<float>(i % 12), 0, 10.0f + static_cast<float>(i / 12) * 2.0f};
}

// Where a bullet starts its flight: anywhere in the two rooms, at gun height.
engine::Vec3 BulletStart(std::mt19937& rng) {
  std::uniform_real_distribution<float> x(-6, 6), z(9, 44);
  return {x(rng), 1.1f, z(rng)};
}

// The heroine walks a slow circle in the middle room.
engine::Vec3 Walk(int step) {
  const float t = static_cast<float>(step) * kStep * 0.4f;
  return {std::sin(t) * 3.5f, 0, 16 + std::cos(t) * 3.5f};
}

// Both sides play in the same copy of the first level.
bench::BattleScene FirstLevel() { return {"bench-battle", "00_00", GAME_MODE::Campaign}; }

void Report(benchmark::State& state, std::vector<double>& ms, Figures& out) {
  const auto [mean, p99] = bench::StepStats::Of(ms);
  out.means.push_back(mean);
  out.p99s.push_back(p99);
  state.counters["mean_ms"] = mean;
  state.counters["p99_ms"] = p99;
}

// A step splits into the navigation crowd, the physics world with its contact handlers, and the
// rest (the components' own ticks, routines and end of frame).
using Marker = bench::StepMarker;

struct Phases {
  Clock::time_point beforeNav, beforePhysics, afterPhysics;
  double nav = 0, physics = 0;
  void Install(engine::Engine& eng) {
    eng.AddSystem(std::make_unique<Marker>(-1000, beforeNav));
    eng.AddSystem(std::make_unique<Marker>(-150, beforePhysics));
    eng.AddSystem(std::make_unique<Marker>(1000, afterPhysics));
  }
  void Add() {
    nav += bench::Ms(beforeNav, beforePhysics);
    physics += bench::Ms(beforePhysics, afterPhysics);
  }
  void Report(benchmark::State& state, size_t steps) const {
    state.counters["nav_ms"] = nav / static_cast<double>(steps);
    state.counters["physics_ms"] = physics / static_cast<double>(steps);
  }
};

// Active bullets of every kind the pool holds.
int BulletsInFlight(PlayerBulletPooling& pool) {
  int n = 0;
  for (const auto& [kind, list] : pool.Bullets)
    for (const auto& b : list) n += b && b->gameObject().activeSelf();
  return n;
}

// The least a bullet must do: stop at what it meets, as the game's do, so that the raw scene
// takes and gives back its bodies as often as the fight does.
class RawBullet : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override {
    const engine::GameObject& go = other.gameObject();
    if (go.CompareTag("Enemy") || go.CompareTag("Wall") || go.CompareTag("Obstacle")) gameObject().SetActive(false);
  }
};

}  // namespace

static void BM_FirstLevelActors(benchmark::State& state) {
  bench::BattleScene level = FirstLevel();
  level.StartRun();
  Player& hero = *Player::Instance();
  // She cannot fall: the measure is of a fight that goes on.
  hero.playerData->attributes.MaxHealth = hero.playerData->attributes.Health = 1e12f;
  hero.transform().SetPosition(Walk(0));
  EnemiesPooling& enemies = *EnemiesPooling::Instance();
  int active = 0;
  for (EnemyController* e : level.eng->FindObjectsOfType<EnemyController>()) active += e->gameObject().activeSelf();
  for (int i = active; i < kEnemies; ++i) {
    // The level's own mix: ten melee enemies to one ranged.
    const bool melee = i % 11 != 10;
    EnemyController* e = enemies.SpawEnemy(melee, melee ? i % 3 : 0, EnemyStart(i), nullptr);
    if (!e) continue;
    e->SetUpEnemy(1e6f);
    e->isCanPlayerDetect = true;
  }
  // Nobody falls either: the room's own waiting enemies are as tough as the ones placed here.
  for (EnemyController* e : level.eng->FindObjectsOfType<EnemyController>())
    e->enemyData->Health = e->enemyData->MaxHealth = 1e9f;
  PlayerBulletPooling& bullets = *PlayerBulletPooling::Instance();
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> yaw(0, 360);
  auto& muzzle = engine::GameObject::Create("BenchMuzzle");
  // Bullets that met something start a new flight somewhere in the rooms (not timed).
  auto topUp = [&] {
    for (int n = BulletsInFlight(bullets); n < kBullets; ++n) {
      muzzle.transform().SetPosition(BulletStart(rng));
      muzzle.transform().SetEulerAngles({0, yaw(rng), 0});
      bullets.SpawnBullet(0.65f, n % 5, muzzle.transform(), 1, nullptr, 0);
    }
  };
  int step = 0;
  std::vector<double> ms;
  Phases phases;
  phases.Install(*level.eng);
  for (int i = 0; i < kWarmUp; ++i, ++step) {
    hero.playerMovement->SetInput(std::cos(step * 0.01f), std::sin(step * 0.01f));
    topUp();
    level.eng->Step(kStep);
  }
  for (auto _ : state) {
    hero.playerMovement->SetInput(std::cos(step * 0.01f), std::sin(step * 0.01f));
    topUp();
    const double start = CpuMs();
    level.eng->Step(kStep);
    const double took = CpuMs() - start;
    state.SetIterationTime(took / 1000.0);
    ms.push_back(took);
    phases.Add();
    ++step;
  }
  phases.Report(state, ms.size());
  int live = 0;
  for (EnemyController* e : level.eng->FindObjectsOfType<EnemyController>()) live += e->gameObject().activeSelf();
  state.counters["enemies"] = live;
  state.counters["bullets"] = BulletsInFlight(bullets);
  Report(state, ms, g_actors);
}

static void BM_FirstLevelRaw(benchmark::State& state) {
  bench::BattleScene level = FirstLevel();
  // Only the level's geometry and navigation stay; the game's actors and managers are off.
  for (const char* name : {"OnGameManager", "EnemiesManager", "Pools", "Heroine", "HUD"})
    if (engine::GameObject* go = engine::GameObject::Find(name)) go->SetActive(false);
  engine::PhysicsSystem& physics = engine::PhysicsSystem::Get();
  // The heroine's body: the enemies press against it as they do against hers.
  auto& target = engine::GameObject::Create("Target");
  target.SetTag("Player");
  target.transform().SetPosition(Walk(0));
  auto& box = target.AddComponent<engine::BoxCollider>();
  box.center = {0, 1, 0};
  box.size = {0.8f, 2, 0.8f};
  target.AddComponent<engine::Rigidbody>().useGravity = false;
  std::vector<engine::NavMeshAgent*> agents;
  for (int i = 0; i < kEnemies; ++i) {
    auto& e = engine::GameObject::Create("Enemy");
    e.SetTag("Enemy");
    e.SetLayer(kEnemyLayer);
    e.transform().SetPosition(EnemyStart(i));
    auto& c = e.AddComponent<engine::CapsuleCollider>();
    c.center = {0, 1, 0};
    auto& a = e.AddComponent<engine::NavMeshAgent>();
    a.speed = 4;
    agents.push_back(&a);
  }
  std::vector<engine::Rigidbody*> bodies;
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> yaw(0, 6.2831853f);
  std::vector<engine::Vec3> headings;
  for (int i = 0; i < kBullets; ++i) {
    auto& b = engine::GameObject::Create("Bullet");
    b.transform().SetPosition(BulletStart(rng));
    auto& s = b.AddComponent<engine::SphereCollider>();
    s.radius = 0.15f;
    s.isTrigger = true;
    auto& rb = b.AddComponent<engine::Rigidbody>();
    rb.useGravity = false;
    b.AddComponent<RawBullet>();
    bodies.push_back(&rb);
    const float a = yaw(rng);
    headings.push_back({std::sin(a), 0, std::cos(a)});
  }
  engine::NavPath path;
  int step = 0;
  auto work = [&] {
    const engine::Vec3 hero = Walk(step);
    target.transform().SetPosition(hero);
    // Each agent tests its way every seventh step, staggered, and walks the path it planned.
    for (size_t i = 0; i < agents.size(); ++i) {
      if ((static_cast<int>(i) + step) % 7 != 0) continue;
      if (agents[i]->CalculatePath(hero, path) && path.status == engine::NavPathStatus::Complete)
        agents[i]->SetPath(hero, path);
    }
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->SetVelocity(headings[i] * 20.0f);
    level.eng->Step(kStep);
    if (step % 6 == 0) {
      const engine::Vec3 eye = hero + engine::Vec3{0, 1, 0};
      for (engine::Collider* c : physics.OverlapCapsule(hero + engine::Vec3{0, -8, 0}, hero + engine::Vec3{0, 10, 0}, 9,
                                                        1u << kEnemyLayer)) {
        const engine::Vec3 d = c->transform().position() + engine::Vec3{0, 1, 0} - eye;
        const float len = d.Magnitude();
        if (len > 1e-4f) benchmark::DoNotOptimize(physics.Raycast(eye, d / len, len, 1u << kWallLayer));
      }
    }
  };
  // Bullets that met something or left the rooms start a new flight in them (not timed).
  auto recycle = [&] {
    for (size_t i = 0; i < bodies.size(); ++i) {
      engine::GameObject& b = bodies[i]->gameObject();
      const engine::Vec3 p = b.transform().position();
      if (b.activeSelf() && std::fabs(p.x) <= 7 && p.z >= 8 && p.z <= 45) continue;
      b.transform().SetPosition(BulletStart(rng));
      b.SetActive(true);
    }
  };
  std::vector<double> ms;
  Phases phases;
  phases.Install(*level.eng);
  for (int i = 0; i < kWarmUp; ++i, ++step) {
    recycle();
    work();
  }
  for (auto _ : state) {
    recycle();
    const double start = CpuMs();
    work();
    const double took = CpuMs() - start;
    state.SetIterationTime(took / 1000.0);
    ms.push_back(took);
    phases.Add();
    ++step;
  }
  phases.Report(state, ms.size());
  Report(state, ms, g_raw);
}

BENCHMARK(BM_FirstLevelActors)->UseManualTime()->Iterations(kSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLevelRaw)->UseManualTime()->Iterations(kSteps)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Three runs of each, interleaved, unless the command line says otherwise: on a shared machine
  // the medians are steadier than any single run.
  std::vector<char*> args(argv, argv + argc);
  std::string reps = "--benchmark_repetitions=3", interleave = "--benchmark_enable_random_interleaving=true";
  bool own = false;
  for (int i = 1; i < argc; ++i) own = own || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
  if (!own) {
    args.push_back(reps.data());
    args.push_back(interleave.data());
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double am = Figures::Median(g_actors.means), rm = Figures::Median(g_raw.means);
  const double ap = Figures::Median(g_actors.p99s), rp = Figures::Median(g_raw.p99s);
  if (am > 0 && rm > 0)
    std::printf("actors / raw per fixed step (medians of %zu runs): mean %.3f / %.3f ms = %.2f, p99 %.3f / %.3f ms = %.2f\n",
                g_actors.means.size(), am, rm, am / rm, ap, rp, rp > 0 ? ap / rp : 0);
  return 0;
}
