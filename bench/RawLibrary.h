// The raw library work of a battle scene, set beside the game's own steps: a physics world holding
// a copy of every body the game's physics built (shape, kind, layer, group, trigger) where it
// stands, the library's own crowd (Detour's) over the same navigation mesh with the same agents
// set up as the game sets up its own, and,
// step by step, what the game's step asked of the libraries (counted by the library meter): as
// many path searches, each walked as the game walks its own (the path found goes to the crowd, not
// planned a second time), crowd updates and world steps, as many overlaps of the heroine's scan
// and sight rays from her to what it found, sweeps of flying bodies and moves of her character.
// The agents walk to her; flying bodies keep flying and start again between steps once they met
// something, as the game's pools hand their bullets out anew.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/heroine/Player.h"
#include "bench/LibraryCrowd.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LibraryMeter.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace bench {

// The heroine's scan as her view component makes it: a capsule around her (the two cap centres
// relative to her), the layers it looks for, and a sight ray at chest height per thing found,
// stopped by the obstacle layers.
struct HeroineScan {
  engine::Vec3 p0, p1;
  float radius = 1;
  uint32_t targetMask = engine::PhysicsWorld::kAllLayers;
  uint32_t obstacleMask = engine::PhysicsWorld::kAllLayers;
  float sightHeight = 1;
};

// Her scan as her view component in the scene makes it.
inline HeroineScan ScanOf(const Player& hero) {
  HeroineScan scan;
  const PlayerFiewOfView* view = hero.fovPlayer.Get();
  if (!view) return scan;
  const engine::Vec3 at = hero.transform().position();
  scan.p0 = view->transform().TransformPoint(view->localPoint0) - at;
  scan.p1 = view->transform().TransformPoint(view->localPoint1) - at;
  if (const engine::CapsuleCollider* col = view->col.Get()) scan.radius = col->radius;
  scan.targetMask = view->targetMask;
  scan.obstacleMask = view->obstacleMask;
  scan.sightHeight = PlayerFiewOfView::kSightHeight;
  return scan;
}

class RawLibrary {
 public:
  using Meter = engine::LibraryMeter;
  using Calls = std::array<uint64_t, Meter::kCalls>;

  // Copies the scene of the current engine; `heroine` carries the character body her moves slide.
  explicit RawLibrary(const Player& hero) : scan_(ScanOf(hero)) {
    const engine::GameObject& heroine = hero.gameObject();
    mesh_ = engine::NavigationSystem::Get().mesh();
    if (engine::NavCrowd* gameCrowd = engine::NavigationSystem::Get().crowd(); mesh_ && gameCrowd)
      crowd_ = std::make_unique<engine::LibraryCrowd>(*mesh_, gameCrowd->Settings());
    const engine::Vec3 target = heroine.transform().position();
    for (engine::Collider* c : engine::FindObjectsOfType<engine::Collider>()) {
      if (!c->IsActiveAndEnabled() || c->body() == engine::kNoBody) continue;
      engine::BodyDesc d = c->builtBody();
      const engine::Transform& t = c->transform();
      d.position = t.position();
      d.rotation = t.rotation();
      const engine::BodyId id = world_.Create(d);
      if (&c->gameObject() == &heroine && dynamic_cast<engine::CharacterController*>(c)) hero_ = id;
      auto* agent = c->GetComponent<engine::NavMeshAgent>();
      if (agent && agent->IsActiveAndEnabled() && crowd_) {
        const int a = crowd_->AddAgent(d.position, agent->radius, agent->speed, agent->acceleration);
        if (a < 0) continue;
        crowd_->SetDestination(a, target);
        walkers_.push_back({id, a});
      } else if (d.kind == engine::BodyKind::Dynamic) {
        const engine::Rigidbody* rb = c->attachedRigidbody();
        const engine::Vec3 v = rb ? rb->velocity() : engine::Vec3{};
        movers_.push_back({id, v.SqrMagnitude() > 0 ? v : t.forward() * 20.0f, d.position});
        world_.SetVelocity(id, movers_.back().velocity);
      }
    }
  }

  // The raw work of one game step that asked the libraries for `game`, the heroine now at `heroine`.
  void Step(engine::Vec3 heroine, const Calls& game, float dt) {
    if (hero_ != engine::kNoBody && game[Meter::CharacterMove] > 0) {
      const engine::Vec3 at = world_.GetPose(hero_).position;
      const engine::Vec3 move = (heroine - at) / static_cast<float>(game[Meter::CharacterMove]);
      for (uint64_t i = 0; i < game[Meter::CharacterMove]; ++i) world_.MoveCharacter(hero_, {move.x, 0, move.z});
    }
    if (crowd_ && !walkers_.empty()) {
      for (uint64_t i = 0; i < game[Meter::PathSearch]; ++i) {
        const Walker& w = walkers_[nextPlan_++ % walkers_.size()];
        const engine::NavPath path = mesh_->FindPath(crowd_->Position(w.agent), heroine);
        if (path.status == engine::NavPathStatus::Complete) crowd_->SetPath(w.agent, heroine, path);
      }
      for (uint64_t i = 0; i < game[Meter::CrowdUpdate]; ++i) crowd_->Update(dt);
      for (const Walker& w : walkers_) world_.SetPose(w.body, crowd_->Position(w.agent), engine::Quat());
    }
    for (Mover& m : movers_) m.from = world_.GetPose(m.body).position;
    for (uint64_t i = 0; i < game[Meter::WorldStep]; ++i) world_.Step(dt);
    for (uint64_t i = 0; i < game[Meter::Sweep] && !movers_.empty(); ++i) {
      const Mover& m = movers_[nextSweep_++ % movers_.size()];
      benchmark::DoNotOptimize(world_.SweepBody(m.body, m.from));
    }
    for (uint64_t i = 0; i < game[Meter::Overlap]; ++i)
      seen_ = world_.OverlapCapsule(heroine + scan_.p0, heroine + scan_.p1, scan_.radius, scan_.targetMask);
    const engine::Vec3 eye = heroine + engine::Vec3{0, scan_.sightHeight, 0};
    for (uint64_t i = 0; i < game[Meter::Ray]; ++i) {
      engine::Vec3 to = engine::Vec3{0, 0, 1};
      if (!seen_.empty()) to = world_.GetPose(seen_[nextRay_++ % seen_.size()].body).position - heroine;
      const float len = to.Magnitude();
      if (len > 1e-4f) benchmark::DoNotOptimize(world_.Raycast(eye, to / len, len, scan_.obstacleMask));
    }
  }

  // Flying bodies that met something in the last step, or fell, start again at `start()`.
  template <class Start>
  void Relaunch(Start&& start) {
    std::vector<engine::BodyId> hit;
    for (const engine::ContactEvent& e : world_.Events())
      if (e.kind == engine::ContactKind::Enter) hit.push_back(e.a), hit.push_back(e.b);
    std::sort(hit.begin(), hit.end());
    for (Mover& m : movers_)
      if (std::binary_search(hit.begin(), hit.end(), m.body) || world_.GetPose(m.body).position.y < -1) {
        const engine::Pose at = start();
        world_.SetPose(m.body, at.position, at.rotation);
        world_.SetVelocity(m.body, at.rotation * engine::Vec3{0, 0, m.velocity.Magnitude()});
      }
  }

  size_t Movers() const { return movers_.size(); }
  size_t Walkers() const { return walkers_.size(); }

 private:
  struct Walker {
    engine::BodyId body;
    int agent;
  };
  struct Mover {
    engine::BodyId body;
    engine::Vec3 velocity;
    engine::Vec3 from;
  };

  HeroineScan scan_;
  engine::PhysicsWorld world_;
  engine::NavMesh* mesh_ = nullptr;
  std::unique_ptr<engine::LibraryCrowd> crowd_;
  std::vector<Walker> walkers_;
  std::vector<Mover> movers_;
  engine::BodyId hero_ = engine::kNoBody;
  std::vector<engine::OverlapHit> seen_;
  size_t nextPlan_ = 0, nextSweep_ = 0, nextRay_ = 0;
};

}  // namespace bench
