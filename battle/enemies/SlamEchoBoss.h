// A boss that slams the ground around itself: it turns to the heroine and shows its warning
// ring for the fire rate, then the slam's zone is live for `duration`, and it chases again.
#pragma once

#include "battle/enemies/EnemyController.h"

class SlamEchoBoss : public EnemyController {
 public:
  engine::Ref<engine::GameObject> beforSkillWarning;
  engine::Ref<engine::ParticleSystem> skillEffect;
  float duration = 3;
  float delayAttackTime = 0;

  void SetActiveSkillWarning(bool isActive);

  void OnCreated() override;
  void SetUpEnemy(float multipler) override;
  void Attack() override;
  void SpawnDeadEffect() override;

  static void Describe(engine::Fields<SlamEchoBoss>& f) {
    EnemyController::Describe(f);
    f("beforSkillWarning", &SlamEchoBoss::beforSkillWarning);
    f("skillEffect", &SlamEchoBoss::skillEffect);
    f("duration", &SlamEchoBoss::duration);
    f("delayAttackTime", &SlamEchoBoss::delayAttackTime);
  }

 private:
  engine::Routine IEAttack();
};
