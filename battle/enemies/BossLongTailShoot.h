// A boss whose attack is a long sweep in front of it: it turns to the heroine, the sweep shows
// where it will strike for the fire rate, the zone is live for 0.2 s, and after a recovery of
// fire rate + duration (the boss walking on meanwhile) it chases again.
#pragma once

#include "battle/enemies/EnemyController.h"
#include "platform/physics/Collider.h"

class BossLongTailShoot : public EnemyController {
 public:
  static constexpr float kStrikeTime = 0.2f;
  // Set again at creation: the editor's value does not apply.
  static constexpr float kDuration = 3;
  // The sweep plays at this speed.
  static constexpr float kSweepSpeed = 2;

  engine::Ref<engine::ParticleSystem> particle;
  float duration = kDuration;
  // The sweep's damage zone.
  engine::Ref<engine::Collider> col;
  engine::Ref<engine::GameObject> warningSkill;

  void OnCreated() override;
  void SetUpEnemy(float multipler) override;
  void Attack() override;
  void SpawnDeadEffect() override;

  static void Describe(engine::Fields<BossLongTailShoot>& f) {
    EnemyController::Describe(f);
    f("particle", &BossLongTailShoot::particle);
    f("col", &BossLongTailShoot::col);
    f("warningSkill", &BossLongTailShoot::warningSkill);
  }

 private:
  engine::Routine IEAttack();
};
