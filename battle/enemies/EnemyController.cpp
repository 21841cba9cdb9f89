#include "battle/enemies/EnemyController.h"

#include "battle/run/BattleLinks.h"
#include "battle/run/GameModeConfigs.h"
#include "battle/run/OnGameManager.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavMeshAgent.h"

ENGINE_REGISTER_COMPONENT(EnemyController)

void EnemyController::SetUpEnemy(float multipler) {
  if (!isSetUp_) {
    isSetUp_ = true;
    MaxHealth = base_hp * multipler;
    if (auto* agent = GetComponent<engine::NavMeshAgent>()) agent->speed = Speed;
  }
  Health = MaxHealth;
  isDead = false;
}

void EnemyController::OnActivated() { isDead = false; }

void EnemyController::Beaten(float value, bool isCritDamage, bool canBeStunned, float stunTime, bool isOneHit) {
  // A second hit in the same step, or a stale target, must not kill twice.
  if (isDead || !gameObject().activeInHierarchy()) return;
  if (isOneHit && enemyMode == EnemyMode::Normal) {
    Health = 0;
  } else {
    Health -= value;
  }
  if (Health <= 1) Die();
}

void EnemyController::Die() {
  if (isDead) return;
  isDead = true;
  OnGameManager* game = OnGameManager::Instance();
  game->KillEnemy();
  if (GameModeConfigs::Instance()->isMainMode) {
    if (enemyMode == EnemyMode::MiniBoss) {
      game->_isClearedRoom = true;
      BattleLinks::activeArrow();
    } else if (enemyMode == EnemyMode::Boss) {
      game->GameCompleted();
    }
  }
  gameObject().SetActive(false);
}

void EnemyController::Tick() {
  if (isDead) return;
  if ((engine::Time::frameCount() + updateController) % kPathCheckFrames != 0) return;
  Chase();
}

void EnemyController::Chase() {
  auto* agent = GetComponent<engine::NavMeshAgent>();
  if (!agent || !agent->enabled()) return;
  engine::Transform* hero = OnGameManager::Instance()->Heroine();
  if (!hero) return;
  engine::NavPath path;
  // Only a complete path is chased: enemies behind a closed door stay where they are.
  if (agent->CalculatePath(hero->position(), path) && path.status == engine::NavPathStatus::Complete)
    agent->SetDestination(hero->position());
  else
    agent->ResetPath();
}
