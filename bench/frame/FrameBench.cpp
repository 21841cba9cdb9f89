// The heaviest battle frame, measured frame by frame, side by side in one run:
//   the game: a challenge run in its first arena ("00") with 200 enemies alive chasing the heroine,
//     300 of her bullets in flight (those that end start a new flight between frames) and every
//     attack skill at its top level throwing, launching, burning, mining, flying and bursting;
//     one simulated frame of 0.02 s each (its fixed step, ticks, routines and delayed calls,
//     end of frame; nothing is drawn);
//   the raw library work of the same bodies and agents: a physics world holding a copy of every
//     body of that frame (as the game's physics built it: shapes, kinds, layers, groups and
//     places; bullets and thrown things flying, the enemies moved to where their crowd walks them), a crowd of the same agents on
//     the same navigation mesh walking to the heroine, the same share of path searches (each
//     enemy every seventh frame) and the heroine's scan (a capsule overlap and a sight ray per
//     enemy every sixth frame).
// Reports the mean and 99th percentile of both and their ratio (the game's frame over the raw
// library step). Times are this thread's CPU time, so other work on the machine does not count.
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
#include "bench/StepTiming.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace {

using bench::CpuMs;

constexpr int kEnemies = 200;
constexpr int kBullets = 300;
constexpr int kWarmUp = 150;
constexpr int kFrames = 600;
constexpr float kFrame = bench::kFixedStep;
constexpr int kPathCycle = 7;
constexpr int kScanCycle = 6;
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

  double Frame() {
    Relaunch();
    const double start = CpuMs();
    eng->Step(kFrame);
    return CpuMs() - start;
  }
};

// The raw side: the same bodies and agents, handed straight to the libraries.
struct RawLibrary {
  engine::PhysicsWorld world;
  std::unique_ptr<engine::NavCrowd> crowd;
  engine::NavMesh* mesh = nullptr;
  struct Mover {
    engine::BodyId body;
    engine::Vec3 velocity;
  };
  std::vector<Mover> movers;  // flying things
  std::vector<std::pair<engine::BodyId, engine::AgentId>> walkers;
  engine::Vec3 heroine;
  std::mt19937 rng{13};
  int step = 0;

  explicit RawLibrary(const HeaviestFrame& game) {
    heroine = Player::Instance()->transform().position();
    mesh = engine::NavigationSystem::Get().mesh();
    if (mesh) crowd = std::make_unique<engine::NavCrowd>(*mesh);
    for (engine::Collider* c : engine::FindObjectsOfType<engine::Collider>()) {
      if (!c->IsActiveAndEnabled() || c->body() == engine::kNoBody) continue;
      // The body the game's physics built for it (shape, kind, layer, group), where it stands.
      engine::BodyDesc d = c->builtBody();
      const engine::Transform& t = c->transform();
      d.position = t.position();
      d.rotation = t.rotation();
      auto* agent = c->GetComponent<engine::NavMeshAgent>();
      if (agent) d.kind = engine::BodyKind::Kinematic;
      const engine::BodyId id = world.Create(d);
      if (agent && crowd) {
        const engine::AgentId a = crowd->AddAgent(d.position, agent->radius, agent->speed, agent->acceleration,
                                                  agent->stoppingDistance);
        if (a != engine::kInvalidAgent) {
          crowd->SetDestination(a, heroine);
          walkers.push_back({id, a});
        }
      } else if (d.kind == engine::BodyKind::Dynamic) {
        const engine::Rigidbody* rb = c->attachedRigidbody();
        const engine::Vec3 v = rb ? rb->velocity() : engine::Vec3{};
        movers.push_back({id, v.SqrMagnitude() > 0 ? v : t.forward() * 20.0f});
        world.SetVelocity(id, movers.back().velocity);
      }
    }
    for (int i = 0; i < 60; ++i) Step();
  }

  double Step() {
    const double start = CpuMs();
    ++step;
    if (crowd) {
      for (size_t i = 0; i < walkers.size(); ++i)
        if ((static_cast<int>(i) + step) % kPathCycle == 0) {
          const engine::NavPath path = mesh->FindPath(crowd->Position(walkers[i].second), heroine);
          benchmark::DoNotOptimize(path);
          crowd->SetDestination(walkers[i].second, heroine);
        }
      crowd->Update(kFrame);
      for (const auto& [body, agent] : walkers) world.SetPose(body, crowd->Position(agent), engine::Quat());
    }
    world.Step(kFrame);
    if (step % kScanCycle == 0) {
      const auto seen = world.OverlapCapsule(heroine + engine::Vec3{0, 1, 0}, heroine + engine::Vec3{0, 1, 12}, 8);
      for (const auto& hit : seen) {
        const engine::Vec3 to = world.GetPose(hit.body).position - heroine;
        benchmark::DoNotOptimize(world.Raycast(heroine + engine::Vec3{0, 1, 0}, to, to.Magnitude()));
      }
    }
    // Flying things that met something start again, as the game's pools hand them out anew.
    std::vector<engine::BodyId> hit;
    for (const engine::ContactEvent& e : world.Events())
      if (e.kind == engine::ContactKind::Enter) hit.push_back(e.a), hit.push_back(e.b);
    std::sort(hit.begin(), hit.end());
    std::uniform_real_distribution<float> d(-6, 6);
    for (Mover& m : movers)
      if (std::binary_search(hit.begin(), hit.end(), m.body) || world.GetPose(m.body).position.y < -1) {
        world.SetPose(m.body, {heroine.x + d(rng), 1.1f, heroine.z + d(rng)}, RandomYaw(rng));
        world.SetVelocity(m.body, m.velocity);
      }
    return CpuMs() - start;
  }
};

void BM_HeaviestFrame(benchmark::State& state) {
  HeaviestFrame game;
  // Every bullet in flight when the bodies are copied, as in every measured frame.
  game.Relaunch();
  RawLibrary raw(game);
  std::vector<double> frames, raws;
  for (auto _ : state) {
    frames.clear();
    raws.clear();
    for (int i = 0; i < kFrames; ++i) {
      frames.push_back(game.Frame());
      raws.push_back(raw.Step());
    }
  }
  const bench::StepStats f = bench::StepStats::Of(frames), r = bench::StepStats::Of(raws);
  int alive = 0;
  for (const EnemyController* e : game.enemies) alive += e->gameObject().activeSelf();
  int flying = 0;
  for (const IBullet* b : game.bullets) flying += b->gameObject().activeSelf();
  state.counters["frame_mean_ms"] = f.mean;
  state.counters["frame_p99_ms"] = f.p99;
  state.counters["raw_mean_ms"] = r.mean;
  state.counters["raw_p99_ms"] = r.p99;
  state.counters["p99_ratio"] = r.p99 > 0 ? f.p99 / r.p99 : 0;
  state.counters["mean_ratio"] = r.mean > 0 ? f.mean / r.mean : 0;
  state.counters["enemies_alive"] = alive;
  state.counters["bullets_flying"] = flying;
  state.counters["raw_movers"] = static_cast<double>(raw.movers.size());
  state.counters["raw_walkers"] = static_cast<double>(raw.walkers.size());
}

}  // namespace

BENCHMARK(BM_HeaviestFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
