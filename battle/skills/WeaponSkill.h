// The gun's own skill: its card is the draft's base card, which carries the equipped gun's name
// and picture, and each level it reaches up to the third applies one of the gun's upgrade tiers.
#pragma once

#include "battle/skills/AttackSkill.h"

class WeaponSkill : public AttackSkill {
 public:
  void OnFirstFrame() override;
  void SetUpSkill() override;

  static void Describe(engine::Fields<WeaponSkill>& f) { AttackSkill::Describe(f); }
};
