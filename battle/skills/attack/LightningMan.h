// The lightning skill: each volley strikes one random enemy in view, its strikes a frame apart
// and one unit further along x each.
#pragma once

#include "battle/skills/attack/Launcher.h"

class LightningMan : public Launcher {
 public:
  int grenadeAmount = 1;  // strikes per volley

  void OnFirstFrame() override;
  void SetUpSkill() override;

  static void Describe(engine::Fields<LightningMan>& f) { Launcher::Describe(f); }

 protected:
  float Extra() const override { return 2; }
  engine::Routine Volley() override;
};
