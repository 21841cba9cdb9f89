/*
 * Translates an enemy's states into animator parameters. Idle, move and attack go through one
 * setter that writes all three together, so at most one is on; death, pre-attack and the direct
 * jump to the attack state are handled apart. Without an animator, calls do nothing.
 */
#include "battle/enemies/AnimationController.h"

ENGINE_REGISTER_COMPONENT(AnimationController)
ENGINE_REGISTER_COMPONENT(EnemyModeling)

void AnimationController::Set(bool move, bool attack, bool idle) {
  engine::Animator* a = animator.Get();
  if (!a) return;
  a->SetBool("move", move);
  a->SetBool("idle", idle);
  a->SetBool("attack", attack);
}

void AnimationController::SetDie() {
  engine::Animator* a = animator.Get();
  if (!a) return;
  // Death is raised before the other three are cleared, and Set leaves it on.
  a->SetBool("die", true);
  Set(false, false, false);
}

void AnimationController::SetPreAttack() {
  if (engine::Animator* a = animator.Get()) a->SetBool("pre_attack", true);
}

void AnimationController::SetMoveAngle(float value) {
  if (engine::Animator* a = animator.Get()) a->SetFloat("moveAngle", value);
}

void AnimationController::AttackNow() {
  // Enters the state directly with no blend time, leaving the bool parameters as they were.
  if (engine::Animator* a = animator.Get()) a->CrossFade("Attack", 0);
}
