/*
 * Replaces the base attack with a routine of two waits, the warning and then the slam, and hands
 * the boss back to the base class's chase at its end. The damage itself is dealt by the
 * SlamEchoDamage component on the effect object.
 */
#include "battle/enemies/SlamEchoBoss.h"

#include "battle/enemies/SlamEchoDamage.h"

ENGINE_REGISTER_COMPONENT(SlamEchoBoss)

void SlamEchoBoss::SetActiveSkillWarning(bool isActive) {
  if (beforSkillWarning) beforSkillWarning->SetActive(isActive);
}

void SlamEchoBoss::OnCreated() {
  EnemyController::OnCreated();
  SetActiveSkillWarning(false);
}

void SlamEchoBoss::SetUpEnemy(float multipler) {
  EnemyController::SetUpEnemy(multipler);
  // Needs the base set-up first, since that computes Damage.
  SlamEchoDamage::Arm(skillEffect.Get(), enemyData ? enemyData->Damage : 0.0f);
}

void SlamEchoBoss::Attack() { StartRoutine(IEAttack()); }

engine::Routine SlamEchoBoss::IEAttack() {
  // Faces the heroine herself, even when the chase was led by a decoy.
  if (std::optional<engine::Vec3> hero = HeroinePosition()) FaceTowards(*hero);
  if (enemyAnim) enemyAnim->SetIdle();
  SetActiveSkillWarning(true);
  co_await engine::WaitForSeconds{enemyData ? enemyData->FireRate : 0.0f};
  if (enemyAnim) enemyAnim->AttackNow();
  // Activating the effect object also switches its damage zone back on after an earlier hit
  // disabled it.
  ShowEffect(skillEffect.Get(), true);
  SetActiveSkillWarning(false);
  co_await engine::WaitForSeconds{duration};
  ShowEffect(skillEffect.Get(), false);
  // A stun during the attack does not break the routine off; it just leaves the restart of the
  // chase to OutStunned.
  if (isStunned) co_return;
  chasing = true;
  EnableMoving();
}

void SlamEchoBoss::SpawnDeadEffect() { ShowBossDieEffect(); }
