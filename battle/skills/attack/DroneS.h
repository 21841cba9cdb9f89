// The rocket drone: from its first level it follows the heroine, turns towards the enemy in
// view nearest to itself and, under the common cooldown rule, fires a pair of exploding shells
// from its two muzzles.
#pragma once

#include "battle/skills/AttackSkill.h"
#include "platform/nav/NavMeshAgent.h"

class DroneS : public AttackSkill {
 public:
  static constexpr float kModelTurn = 10;
  static constexpr float kAimLift = 0.2f;

  float rotateSpeed = 5;
  float nextTimeToFire = 0;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::GameObject> droneModel;
  engine::Ref<engine::GameObject> startPoint;
  engine::Ref<engine::GameObject> startPoint1;

  void OnFirstFrame() override;
  void Tick() override;
  void SetUpSkill() override;
  void EnableAgent();
  // Two shells, one from each muzzle; true when the first muzzle got one.
  bool Fire();
  float Distance(engine::Vec3 a) const;

  static void Describe(engine::Fields<DroneS>& f) {
    AttackSkill::Describe(f);
    f("rotateSpeed", &DroneS::rotateSpeed);
    f("agent", &DroneS::agent);
    f("droneModel", &DroneS::droneModel);
    f("startPoint", &DroneS::startPoint);
    f("startPoint1", &DroneS::startPoint1);
  }
};
