// Drives an enemy's (or the escort's) animation state machine through its bool parameters
// "idle", "move", "attack", "die", "pre_attack", the float "moveAngle" and the state "Attack".
#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class AnimationController : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;

  void SetIdle() { Set(false, false, true); }
  void SetMove() { Set(true, false, false); }
  void SetAttack() { Set(false, true, false); }
  void SetDie();
  void SetPreAttack();
  void SetMoveAngle(float value);
  // Into the state "Attack" at once, from its start.
  void AttackNow();

  static void Describe(engine::Fields<AnimationController>& f) { f("animator", &AnimationController::animator); }

 private:
  void Set(bool move, bool attack, bool idle);
};

// Marks an enemy template's model; it has no behaviour.
class EnemyModeling : public engine::Component {
 public:
  static void Describe(engine::Fields<EnemyModeling>&) {}
};
