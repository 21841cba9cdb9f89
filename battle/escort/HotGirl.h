// The escort: a captive companion who, once the heroine frees her at her spot, follows the
// heroine through the rooms in cycles (a walk until 3 units short, then 2 s of rest), walks
// ahead to the next door after a mini-boss from the second room on and follows again when that
// room opens. A hit on her only shows a short hurt warning; nothing ends the run on her account.
#pragma once

#include "battle/enemies/AnimationController.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/nav/NavMeshAgent.h"

class HandleGirl;

class HotGirl : public Tesk_Singleton<HotGirl> {
 public:
  static constexpr float kSpeed = 5;
  static constexpr float kStoppingDistance = 3;
  static constexpr float kRestTime = 2;
  static constexpr float kHurtTime = 2;
  static constexpr float kBossMarkerReach = 3;

  engine::Ref<AnimationController> enemyAnim;
  engine::Ref<engine::NavMeshAgent> agent;
  bool isMoving = false;
  bool isActive = false;
  float health = 100;
  float max_health = 100;
  engine::Ref<HandleGirl> handleGirl;
  engine::Ref<engine::GameObject> help;
  engine::Ref<engine::GameObject> iconHelp;
  engine::Ref<engine::GameObject> chainGo;
  bool isOK = false;
  bool isMovingToGate = false;
  engine::Vec3 _posTarget;
  bool immortal = false;
  engine::Vec3 posSkillBoss;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void Tick() override;

  void Active();
  void SetChase();
  void Moving();
  void StopMoving();
  void SetIdle() { StopMoving(); }
  void EnableMoving();
  void SetMovingToGate();
  void CameGate();
  void Beaten(float damage);
  void GetPosSkillOfBoss(engine::Vec3 marker);
  void CheckDistance(engine::Vec3 marker);
  void PredictBossUseSkill() { SetChase(); }

  static void Describe(engine::Fields<HotGirl>& f) {
    f("enemyAnim", &HotGirl::enemyAnim)("agent", &HotGirl::agent)("handleGirl", &HotGirl::handleGirl)(
        "help", &HotGirl::help)("iconHelp", &HotGirl::iconHelp)("chainGo", &HotGirl::chainGo);
  }

 private:
  engine::Routine IEStartNewRun();
  engine::Routine HurtWindow();
  void InstallLinks();
  void StartNewRun();
  engine::RoutineHandle newRun_;
};
