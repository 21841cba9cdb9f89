/*
 * Flies a bullet by rewriting its rigidbody's velocity in each physics step and counting its life
 * down in the same step. A hit or the end of that life deactivates the object instead of
 * destroying it, and SetUp gives a reused one its damage and a full life again.
 */
#include "battle/enemies/EnemyBullet.h"

#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyLinks.h"
#include "battle/heroine/Player.h"
#include "battle/run/GAME_TAGS.h"
#include "battle/run/GameModeConfigs.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(EnemyBullet)

void EnemyBullet::SetUp(float damage, float angle) {
  _damage = damage;
  timer = activeTimeAllowed;
  _angle = angle;
}

void EnemyBullet::OnCreated() {
  if (!rb) rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
  // At speed 10 and a speedPercent of 20 the bullet gets 10 + 10 * 20 / 200 = 11, where an enemy
  // of speed 10 gets 12.
  if (GameModeConfigs::Instance()->game_mode != GAME_MODE::Challenge) return;
  // Half the bonus the enemies themselves get.
  if (const ChallengeDifficulty* row = EnemyData::PlayedChallengeRow())
    speed += speed * static_cast<float>(row->speedPercent) / 200.0f;
}

void EnemyBullet::PhysicsTick() {
  const bool alive = Player::HasInstance() && Player::Instance()->isLive;
  if (!alive) {
    // Bullets stop with her and their life stands still until she is back.
    if (rb) rb->SetVelocity({});
    return;
  }
  // Set anew in each step, so a bullet halted while she was down flies on without any saved
  // velocity.
  if (rb) rb->SetVelocity(transform().forward() * speed);
  timer -= engine::Time::fixedDeltaTime();
  if (timer <= 0) {
    gameObject().SetActive(false);
    timer = activeTimeAllowed;
  }
}

void EnemyBullet::OnContactEnter(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  if (go.CompareTag(GAME_TAGS::TagPlayer)) {
    if (Player* hero = go.GetComponent<Player>()) hero->Beaten(EnemyMode::Normal, _damage);
  } else if (go.CompareTag(GAME_TAGS::TagGirlPlayer)) {
    EnemyLinks::companionBeaten(_damage);
  } else if (!go.CompareTag(GAME_TAGS::Obstacles) && !go.CompareTag(GAME_TAGS::Wall) &&
             !go.CompareTag(GAME_TAGS::Ground)) {
    // Other tags, enemies among them, leave the bullet active and flying.
    return;
  }
  gameObject().SetActive(false);
}
