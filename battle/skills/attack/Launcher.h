// The common loop of the skills that throw or call down something among the enemies (grenades,
// rockets, lightning, molotovs): while the heroine lives and sees an enemy, a volley starts as
// soon as the cooldown allows; the next one waits for the cooldown rule with the member's extra
// seconds. A volley may still run when the next one begins.
#pragma once

#include "battle/skills/AttackSkill.h"
#include "platform/engine/Routine.h"

class Launcher : public AttackSkill {
 public:
  float nextTimeToAttack = 0;

  void Tick() override;

  template <class S>
  static void Describe(engine::Fields<S>& f) {
    AttackSkill::Describe(f);
  }

 protected:
  // Seconds added to the cooldown rule's wait.
  virtual float Extra() const = 0;
  virtual engine::Routine Volley() = 0;
};
