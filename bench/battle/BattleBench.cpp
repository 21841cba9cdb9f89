// The first level at its busiest, measured per fixed step, side by side in one run:
//   the game's own actors: the heroine walking and firing, 200 enemies testing their way to her
//     every seventh frame and chasing along the navigation mesh round the obstacles, and 300 of
//     her bullets in flight across the rooms (those that hit something start a new flight between
//     steps);
//   the raw library work of the same steps (bench/RawLibrary.h): the bodies the game's physics
//     built, copied into a world of their own, the same agents in a crowd like the game's, and in
//     each step what the game's step asked of the libraries, counted by the library meter.
// The two sides take turns step by step, so whatever else runs on the machine weighs on both
// alike. Each reports the mean and the 99th percentile of a step in this thread's CPU time; the
// run ends with their ratio, the share the game logic adds on top of the raw library cost. Beside
// them: the wall time the game's steps spent inside the library calls themselves, and the calls
// of each kind per step on both sides (game_*, raw_*).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "battle/enemies/EnemyController.h"
#include "battle/heroine/Player.h"
#include "battle/pools/EnemiesPooling.h"
#include "battle/pools/PlayerBulletPooling.h"
#include "bench/BattleScene.h"
#include "bench/MeteredSteps.h"
#include "bench/RawLibrary.h"
#include "bench/StepMarker.h"
#include "bench/StepTiming.h"
#include "platform/engine/Engine.h"

namespace {

using bench::Clock;

constexpr int kEnemies = 200;
constexpr int kBullets = 300;
constexpr int kWarmUp = 100;
constexpr int kSteps = 1000;
constexpr float kStep = bench::kFixedStep;

// The figures of every run (repetition).
struct Figures {
  std::vector<double> means, p99s;
  static double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }
};
Figures g_actors, g_raw;
Figures g_inStep;  // step over the library time inside it (ratios, per run)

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

// One run's figures: both sides' mean and p99 per step, the library time inside the game's own
// steps, and the calls per step on each side.
void Report(benchmark::State& state, bench::MeteredSteps& actors, bench::MeteredSteps& raws) {
  const bench::StepStats a = bench::StepStats::Of(actors.cpu), r = bench::StepStats::Of(raws.cpu);
  const bench::StepStats wall = bench::StepStats::Of(actors.wall), lib = bench::StepStats::Of(actors.library);
  g_actors.means.push_back(a.mean);
  g_actors.p99s.push_back(a.p99);
  g_raw.means.push_back(r.mean);
  g_raw.p99s.push_back(r.p99);
  const bench::StepStats inStep = bench::Ratio(wall, lib);
  g_inStep.means.push_back(inStep.mean);
  g_inStep.p99s.push_back(inStep.p99);
  bench::ReportStats(state, "", a);
  bench::ReportStats(state, "raw_", r);
  bench::ReportStats(state, "in_step_lib_", lib);
  actors.ReportCalls(state, "game_");
  raws.ReportCalls(state, "raw_");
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
  Phases phases;
  phases.Install(*level.eng);
  auto steer = [&] { hero.playerMovement->SetInput(std::cos(step * 0.01f), std::sin(step * 0.01f)); };
  for (int i = 0; i < kWarmUp; ++i, ++step) {
    steer();
    topUp();
    level.eng->Step(kStep);
  }
  // The copy is taken with the pool topped up, as the game's world stands at the start of each
  // step; taken right after a step it would miss the bullets that just hit (about one in six).
  topUp();
  bench::RawLibrary raw(hero);
  std::mt19937 rawRng(13);
  auto relaunch = [&] { return engine::Pose{BulletStart(rawRng), engine::Quat::Euler(0, yaw(rawRng), 0)}; };
  bench::MeteredSteps actors, raws;
  auto play = [&](bool measured) {
    steer();
    topUp();
    const double took = actors.Time([&] { level.eng->Step(kStep); });
    if (measured) state.SetIterationTime(took / 1000.0), phases.Add();
    raw.Relaunch(relaunch);
    raws.Time([&] { raw.Step(hero.transform().position(), actors.last, kStep); });
    ++step;
  };
  // The raw crowd gets under way first.
  for (int i = 0; i < kWarmUp; ++i) play(false);
  actors.Clear();
  raws.Clear();
  for (auto _ : state) play(true);
  phases.Report(state, actors.cpu.size());
  int live = 0;
  for (EnemyController* e : level.eng->FindObjectsOfType<EnemyController>()) live += e->gameObject().activeSelf();
  state.counters["enemies"] = live;
  state.counters["bullets"] = BulletsInFlight(bullets);
  state.counters["raw_walkers"] = static_cast<double>(raw.Walkers());
  state.counters["raw_movers"] = static_cast<double>(raw.Movers());
  Report(state, actors, raws);
}

BENCHMARK(BM_FirstLevelActors)->UseManualTime()->Iterations(kSteps)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Three runs unless the command line says otherwise: on a shared machine the medians are
  // steadier than any single run.
  std::vector<char*> args(argv, argv + argc);
  std::string reps = "--benchmark_repetitions=3";
  bool own = false;
  for (int i = 1; i < argc; ++i) own = own || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
  if (!own) args.push_back(reps.data());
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
  if (!g_inStep.means.empty())
    std::printf("actors' step over the library time inside it (medians): mean %.2f, p99 %.2f\n",
                Figures::Median(g_inStep.means), Figures::Median(g_inStep.p99s));
  return 0;
}
