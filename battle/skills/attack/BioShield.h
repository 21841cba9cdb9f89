// The bio shield skill: from its first level a shield stands around the heroine, wider with each
// level; what it does to what touches it is its object's own (BioShieldBarrier).
#pragma once

#include "battle/skills/AttackSkill.h"

class BioShield : public AttackSkill {
 public:
  static constexpr float kHeight = 3;

  engine::Ref<engine::GameObject> ShieldObj;
  float nextTimeToAttack = 0;

  void OnFirstFrame() override;
  void Tick() override;
  void LateTick() override;
  void SetUpSkill() override;
  // The shield's size: (radius, 3, radius).
  void SetUpShield();
  void Attack();
  void TurnOffHitBox() {}

  static void Describe(engine::Fields<BioShield>& f) {
    AttackSkill::Describe(f);
    f("ShieldObj", &BioShield::ShieldObj);
  }
};
