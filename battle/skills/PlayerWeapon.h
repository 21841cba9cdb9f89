// A gun carried as an active skill: it fills its magazine from its card, turns its aim towards the
// heroine's current target while it is not reloading and keeps its own fire rhythm, but its shot
// does nothing, so it never harms an enemy. Its first level does not switch it on; levels 2 to 5
// raise its rate and damage.
#pragma once

#include "battle/skills/AttackSkill.h"

class PlayerWeapon : public AttackSkill {
 public:
  static constexpr float kAimHeight = 0.5f;

  int cartridgeSize = 0;
  int bulletAmount = 0;
  float reloadTime = 0;  // kept for content; the reload is ended by ReloadDone
  bool onReload = false;
  float nextTimeToFire = 0;
  engine::Ref<engine::GameObject> muzzleFlash;
  engine::Ref<engine::GameObject> aimLookAt;
  engine::Ref<engine::GameObject> startPoint;
  engine::Ref<engine::GameObject> targetPoint;

  void OnFirstFrame() override;
  void Tick() override;
  void SetUpSkill() override;
  // The end of a reload: a full magazine, and the aim follows the target again.
  void ReloadDone();
  void Fire() {}

  static void Describe(engine::Fields<PlayerWeapon>& f) {
    AttackSkill::Describe(f);
    f("cartridgeSize", &PlayerWeapon::cartridgeSize)("bulletAmount", &PlayerWeapon::bulletAmount)(
        "reloadTime", &PlayerWeapon::reloadTime)("muzzleFlash", &PlayerWeapon::muzzleFlash)(
        "aimLookAt", &PlayerWeapon::aimLookAt)("startPoint", &PlayerWeapon::startPoint)(
        "targetPoint", &PlayerWeapon::targetPoint);
  }
};
