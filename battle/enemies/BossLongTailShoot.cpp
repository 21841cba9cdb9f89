/*
 * Runs a boss's sweep attack: it faces the heroine, shows the effect for the wait before the
 * strike, opens the damage collider briefly, then recovers and goes back to chasing. The collider
 * is kept shut outside the strike, and a stun changes how the attack ends.
 */
#include "battle/enemies/BossLongTailShoot.h"

#include "battle/enemies/EnemyLinks.h"
#include "battle/enemies/SlamEchoDamage.h"
#include "battle/run/OnGameManager.h"

ENGINE_REGISTER_COMPONENT(BossLongTailShoot)

void BossLongTailShoot::OnCreated() {
  EnemyController::OnCreated();
  duration = kDuration;
  if (particle) particle->simulationSpeed = kSweepSpeed;
  if (col) col->SetEnabled(false);
  if (warningSkill) warningSkill->SetActive(false);
}

void BossLongTailShoot::SetUpEnemy(float multipler) {
  EnemyController::SetUpEnemy(multipler);
  // Runs after the base set-up and gives the sweep's particle its damage, or zero when there is no
  // enemy data.
  SlamEchoDamage::Arm(particle.Get(), enemyData ? enemyData->Damage : 0.0f);
}

void BossLongTailShoot::Attack() {
  // The turn is made once, before the routine starts; the routine does not turn the boss again.
  if (std::optional<engine::Vec3> hero = HeroinePosition()) FaceTowards(*hero);
  if (warningSkill) {
    warningSkill->SetActive(true);
    if (OnGameManager::Instance()->isHotGirlMode) EnemyLinks::companionAvoidBossSkill(warningSkill->transform().position());
  }
  StartRoutine(IEAttack());
}

engine::Routine BossLongTailShoot::IEAttack() {
  // Read once at the start, so all waits of this attack use the same value.
  const float fireRate = enemyData ? enemyData->FireRate : 0.0f;
  if (enemyAnim) enemyAnim->AttackNow();
  if (warningSkill) warningSkill->SetActive(false);
  // The sweep is on show as the warning; its zone, which opens with it, stays shut until the strike.
  ShowEffect(particle.Get(), true);
  // This must follow ShowEffect, which opens the zone; shut earlier, it would be open during the
  // whole warning.
  if (col) col->SetEnabled(false);
  co_await engine::WaitForSeconds{fireRate};
  if (col) col->SetEnabled(true);
  co_await engine::WaitForSeconds{kStrikeTime};
  if (col) col->SetEnabled(false);
  ShowEffect(particle.Get(), false);
  // A boss stunned during the strike is not set moving here.
  if (!isStunned) EnableMoving();
  // With a fire rate of 2, the strike opens 2 seconds in, and this wait lasts 2 seconds plus the
  // duration after the zone shuts.
  co_await engine::WaitForSeconds{fireRate + duration};
  // A stun's own end restarts the chase.
  if (isStunned) co_return;
  // Reached when no stun is active at the end of the recovery, so the chase is resumed here.
  chasing = true;
  EnableMoving();
}

void BossLongTailShoot::SpawnDeadEffect() { ShowBossDieEffect(); }
