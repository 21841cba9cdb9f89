// The grenade skill: each volley throws its grenades one by one, half a second apart, at the
// heroine's current target; a grenade waits until an enemy is in view again.
#pragma once

#include "battle/skills/attack/Launcher.h"

class GrenadeMan : public Launcher {
 public:
  static constexpr float kThrowHeight = 2;
  static constexpr float kThrowGap = 0.5f;

  int grenadeAmount = 1;  // grenades per volley

  void OnFirstFrame() override;
  void SetUpSkill() override;

  static void Describe(engine::Fields<GrenadeMan>& f) { Launcher::Describe(f); }

 protected:
  float Extra() const override { return 2; }
  engine::Routine Volley() override;
};
