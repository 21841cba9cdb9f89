// The rocket skill: each volley launches its rockets half a second apart, each at a random enemy
// in view; a rocket is launched only while one is seen, the launch sound plays either way.
#pragma once

#include "battle/skills/attack/Launcher.h"

class RocketMan : public Launcher {
 public:
  static constexpr float kLaunchHeight = 2;
  static constexpr float kLaunchGap = 0.5f;

  int rocketAmount = 1;

  void OnFirstFrame() override;
  void SetUpSkill() override;

  static void Describe(engine::Fields<RocketMan>& f) { Launcher::Describe(f); }

 protected:
  float Extra() const override { return 2; }
  engine::Routine Volley() override;
};
