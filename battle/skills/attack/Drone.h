// The gun drone: from its first level it follows the heroine on the navigation mesh and fires a
// single bullet at her drone target (the second-nearest enemy in view, else the nearest) every
// `fireTime` seconds; the wait keeps growing while nothing is seen, so the first shot comes at
// once when an enemy appears.
#pragma once

#include <functional>

#include "battle/skills/AttackSkill.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/nav/NavMeshAgent.h"

class Drone : public AttackSkill {
 public:
  // Where the drone appears, from the heroine: one unit back and one unit left.
  static constexpr engine::Vec3 kStartOffset{-1, 0, -1};
  static constexpr float kEnableAgentDelay = 0.5f;

  float rotateSpeed = 5;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::GameObject> droneModel;
  engine::Ref<engine::GameObject> startPoint;  // the muzzle
  engine::Ref<engine::ParticleSystem> flash;
  float timer = 0;
  float fireTime = 0.4f;  // seconds between shots

  void OnFirstFrame() override;
  void Tick() override;
  void SetUpSkill() override;
  void EnableAgent();
  void Shoot();

  static void Describe(engine::Fields<Drone>& f) {
    AttackSkill::Describe(f);
    f("agent", &Drone::agent);
    f("droneModel", &Drone::droneModel);
    f("startPoint", &Drone::startPoint);
    f("flash", &Drone::flash);
  }

  // Shared by both drones: the first level's placement beside the heroine, and following her.
  static void Appear(AttackSkill& drone, engine::GameObject* model, std::function<void()> enableAgent);
  static void Follow(engine::NavMeshAgent* agent);
  // Turns an object about its vertical axis to face a point.
  static void FaceFlat(engine::Transform& t, engine::Vec3 point);
};
