// The one behaviour of every enemy and boss: while the heroine (or her decoy) can be reached it
// re-plans its way to her every seventh frame, stops within its range and attacks, then pauses
// for its fire rate. Hits arrive through Beaten; it can be killed outright by a one-hit roll,
// stunned by equipped grades, and dies at 1 health or less into a seed, counting the kill and,
// as a mini-boss or boss, clearing the room or winning the level. It returns to its pool by
// deactivating. Bosses derive from it and change only their attack, set-up and death effect.
#pragma once

#include <optional>

#include "battle/effects/FloatingText.h"
#include "battle/effects/HurtFlash.h"
#include "battle/enemies/AnimationController.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyMode.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/nav/NavMeshAgent.h"

class EnemyController : public engine::Component {
 public:
  // The frame counter resets to 1 on a multiple of this: a path test every seventh frame.
  static constexpr int kPathTestCycle = 8;
  // Height above the aim point at which damage numbers appear.
  static constexpr float kDamageNumberLift = 1.3f;
  // Hits this close after the last shown number add to it instead of printing a new one, so a
  // stream of bullets reads as a few growing numbers.
  static constexpr float kNumberMergeTime = 0.25f;

  engine::Ref<EnemyData> enemyData;
  engine::Ref<AnimationController> enemyAnim;
  engine::Ref<engine::NavMeshAgent> agent;
  // A ranged enemy's muzzle.
  engine::Ref<engine::GameObject> transDirectionBullet;
  engine::Ref<engine::ParticleSystem> stunedPartical;
  // Whether the heroine's targeting may pick it; its spawner sets it.
  bool isCanPlayerDetect = false;
  // Where the heroine's bullets aim (this object when none is set).
  engine::Ref<engine::GameObject> TartGetShootPosition;
  bool chasing = false;
  int updateController = 1;
  // It has seen the heroine alive (false while she is down).
  bool isOK = true;
  bool isStunned = false;
  engine::NavPath _navMeshPath;
  engine::Vec3 _posTarget;
  bool isTargetHotGirl = false;
  // Killed and not yet set up again: no second kill, seed, quest or statistic.
  bool isDead = false;

  virtual void Chasing();
  virtual void Attack();
  // Called by every spawner after placing the enemy; stats come from the first set-up only.
  virtual void SetUpEnemy(float multipler);
  virtual void SpawnDeadEffect();

  void Beaten(float value, bool isCritDamage, bool canBeStunned, float stunTime, bool isOneHit);
  void Die();
  void CheckBeingStunned(bool canBeStunned, float stunTime);
  void StunEnemy(float stunTime);
  void OutStunned();
  // Aims at the heroine (or the decoy) and plans the way there; true when the way reaches it.
  bool isAvailablePath();
  void EnableMoving();
  void StopMoving();
  void SetChase();
  void SetIdle();
  void SetAttack();

  EnemyMode mode() const { return enemyData ? enemyData->mode : EnemyMode::Normal; }
  engine::Transform& AimPoint() const { return TartGetShootPosition ? TartGetShootPosition->transform() : transform(); }

  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnCollisionEnter(engine::Collider& other) override;

  template <class S>
  static void Describe(engine::Fields<S>& f) {
    f("enemyData", &EnemyController::enemyData);
    f("enemyAnim", &EnemyController::enemyAnim);
    f("agent", &EnemyController::agent);
    f("transDirectionBullet", &EnemyController::transDirectionBullet);
    f("stunedPartical", &EnemyController::stunedPartical);
    f("TartGetShootPosition", &EnemyController::TartGetShootPosition);
  }

 protected:
  // Turns the enemy about its vertical axis towards a point.
  void FaceTowards(engine::Vec3 point);
  // The heroine is in the run and alive; where she stands (none without a heroine).
  static bool HeroineAlive();
  static std::optional<engine::Vec3> HeroinePosition();
  // Shows and plays an effect object, or hides it.
  static void ShowEffect(engine::ParticleSystem* effect, bool show);
  // The bosses' single death effect where this enemy stands.
  void ShowBossDieEffect() const;

 private:
  void ShowHit(float value, bool isCritDamage);
  engine::Ref<HurtFlash> hurtFlash_;
  engine::Ref<FloatingText> number_;
  double numberShownAt_ = -1;
};
