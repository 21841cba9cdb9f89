// The heaviest battle frame, measured frame by frame, side by side in one run:
//   the game: a challenge run in its first arena ("00") with 200 enemies alive chasing the heroine,
//     300 of her bullets in flight (those that end start a new flight between frames) and every
//     attack skill at its top level throwing, launching, burning, mining, flying and bursting;
//     one simulated frame of 0.02 s each (its fixed step, ticks, routines and delayed calls,
//     end of frame; nothing is drawn);
//   the raw library work of the same frames (bench/RawLibrary.h): the bodies the game's physics
//     built, copied into a world of their own, the same agents in a crowd like the game's, and
//     in each frame what the game's frame asked of the libraries, counted by the library meter
//     (path searches, crowd update, world step, scan, sight rays, sweeps, character moves).
// Reports the mean and 99th percentile of both and their ratio (the game's frame over the raw
// library step) in this thread's CPU time, so other work on the machine does not count; beside
// them, the wall time the game's frames spent inside the library calls themselves, and the calls
// of each kind per frame on both sides (game_*, raw_*).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "battle/enemies/EnemyController.h"
#include "battle/heroine/Player.h"
#include "battle/skills/SkillSelctionManager.h"
#include "battle/weapons/IBullet.h"
#include "bench/BattleScene.h"
#include "bench/MeteredSteps.h"
#include "bench/RawLibrary.h"
#include "bench/StepTiming.h"
#include "platform/engine/Engine.h"

namespace {

constexpr int kEnemies = 200;
constexpr int kBullets = 300;
constexpr int kWarmUp = 150;
constexpr int kFrames = 600;
constexpr int kRawWarmUp = 60;
constexpr float kFrame = bench::kFixedStep;
const char* const kEnemyTemplates[] = {"Battle/Enemies/Melee0", "Battle/Enemies/Melee1", "Battle/Enemies/Melee2",
                                       "Battle/Enemies/Range0"};

engine::Vec3 BulletStart(std::mt19937& rng, engine::Vec3 around) {
  std::uniform_real_distribution<float> d(-6, 6);
  return {around.x + d(rng), 1.1f, around.z + d(rng)};
}

engine::Quat RandomYaw(std::mt19937& rng) {
  std::uniform_real_distribution<float> yaw(0, 360);
  return engine::Quat::Euler(0, yaw(rng), 0);
}

// The game side: the first challenge arena at its busiest.
struct HeaviestFrame {
  bench::BattleScene scene{"bench-frame", "00", GAME_MODE::Challenge};
  engine::Engine* eng = scene.eng.get();
  std::vector<IBullet*> bullets;
  std::vector<EnemyController*> enemies;
  std::mt19937 rng{11};

  HeaviestFrame() {
    scene.StartRun();
    Player& hero = *Player::Instance();
    hero.transform().SetPosition({0, 0, 0});
    // She must outlive the measurement: hits are ignored, she stands and fights.
    hero.playerData->attributes.immortal = true;
    SkillSelctionManager& draft = *SkillSelctionManager::Instance();
    for (const auto& row : draft.listSkillCard)
      if (row.skillCard->IsAttack())
        while (!row.skillCard->IsTopLevel()) row.skillCard->LevelUp();

    for (int i = 0; i < kEnemies; ++i) {
      engine::GameObject* go = engine::Instantiate(kEnemyTemplates[i % 4]);
      go->transform().SetPosition({-7.5f + static_cast<float>(i % 16), 0, 4.0f + static_cast<float>(i / 16)});
      go->SetActive(true);
      auto* e = go->GetComponent<EnemyController>();
      e->SetUpEnemy(1);
      e->isCanPlayerDetect = true;
      // Alive for the whole run: skills and bullets hit them without killing.
      e->enemyData->MaxHealth = e->enemyData->Health = 1e12f;
      enemies.push_back(e);
    }
    for (int i = 0; i < kBullets; ++i) {
      engine::GameObject* go = engine::Instantiate("Battle/Pool/PlayerBullet");
      bullets.push_back(go->GetComponent<IBullet>());
    }
    Relaunch();
    eng->RunFrames(kWarmUp, kFrame);
  }

  // Bullets whose flight ended start a new one near her.
  void Relaunch() {
    const engine::Vec3 at = Player::Instance()->transform().position();
    for (IBullet* b : bullets) {
      if (b->gameObject().activeSelf()) continue;
      b->transform().SetPosition(BulletStart(rng, at));
      b->transform().SetRotation(RandomYaw(rng));
      b->damage = 1;
      b->gameObject().SetActive(true);
    }
  }

  void Frame() { eng->Step(kFrame); }
};

void BM_HeaviestFrame(benchmark::State& state) {
  HeaviestFrame game;
  // Every bullet in flight when the bodies are copied, as in every measured frame.
  game.Relaunch();
  bench::RawLibrary raw(*Player::Instance());
  std::mt19937 rng{13};
  // Its flying things start again near her, as hers do.
  auto relaunch = [&] {
    const engine::Vec3 at = Player::Instance()->transform().position();
    return engine::Pose{BulletStart(rng, at), RandomYaw(rng)};
  };
  bench::MeteredSteps frames, raws;
  // Frame by frame, so that whatever else runs on the machine weighs on both sides alike.
  auto play = [&](int count) {
    for (int i = 0; i < count; ++i) {
      game.Relaunch();
      frames.Time([&] { game.Frame(); });
      const engine::Vec3 heroine = Player::Instance()->transform().position();
      raw.Relaunch(relaunch);
      raws.Time([&] { raw.Step(heroine, frames.last, kFrame); });
    }
  };
  // The raw crowd gets under way first.
  play(kRawWarmUp);
  for (auto _ : state) {
    frames.Clear();
    raws.Clear();
    play(kFrames);
  }
  const bench::StepStats f = bench::StepStats::Of(frames.cpu), r = bench::StepStats::Of(raws.cpu);
  // The library work inside the game's own frames, on the wall clock like the frames around it.
  const bench::StepStats fw = bench::StepStats::Of(frames.wall), fl = bench::StepStats::Of(frames.library);
  bench::ReportStats(state, "frame_wall_", fw);
  bench::ReportStats(state, "in_frame_lib_", fl);
  const bench::StepStats inFrame = bench::Ratio(fw, fl);
  state.counters["in_frame_mean_ratio"] = inFrame.mean;
  state.counters["in_frame_p99_ratio"] = inFrame.p99;
  frames.ReportCalls(state, "game_");
  raws.ReportCalls(state, "raw_");
  int alive = 0;
  for (const EnemyController* e : game.enemies) alive += e->gameObject().activeSelf();
  int flying = 0;
  for (const IBullet* b : game.bullets) flying += b->gameObject().activeSelf();
  bench::ReportStats(state, "frame_", f);
  bench::ReportStats(state, "raw_", r);
  const bench::StepStats ratio = bench::Ratio(f, r);
  state.counters["mean_ratio"] = ratio.mean;
  state.counters["p99_ratio"] = ratio.p99;
  state.counters["enemies_alive"] = alive;
  state.counters["bullets_flying"] = flying;
  state.counters["raw_movers"] = static_cast<double>(raw.Movers());
  state.counters["raw_walkers"] = static_cast<double>(raw.Walkers());
}

}  // namespace

BENCHMARK(BM_HeaviestFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
