// The molotov skill: a moment after each volley starts, all its bottles fly at once, each turned
// its share of a full circle and aimed at one of the heroine's throw points. The heroine needs a
// throw point for every bottle the skill can throw; with fewer, the skill says so once when it
// starts and the bottles without a point are not thrown.
#pragma once

#include "battle/skills/attack/Launcher.h"

class MolotovMan : public Launcher {
 public:
  static constexpr int kMostBottles = 4;
  static constexpr float kThrowHeight = 1.5f;
  static constexpr float kThrowDelay = 0.2f;
  static constexpr float kFlightTime = 0.5f;
  static constexpr float kBaseLiveTime = 5;
  static constexpr float kDamageFactor = 1.0f / 20.0f;

  int molotovAmount = 1;  // bottles per volley
  float molotovSize = 1;
  float molotovFireVfxScale = 0.4f;

  void OnFirstFrame() override;
  void SetUpSkill() override;

  static void Describe(engine::Fields<MolotovMan>& f) { Launcher::Describe(f); }

 protected:
  float Extra() const override { return 0; }
  engine::Routine Volley() override;
};
