/*
 * Drives an enemy through chase, attack, stun and death with the flags chasing, isStunned, isDead
 * and isOK. While chasing, Tick plans a path and Chasing walks it; within range Chasing clears the
 * flag and calls the virtual Attack, which has to bring the chase back after its pause. Damage
 * comes in through Beaten and leads to Die or to a possible stun, whose end in OutStunned also
 * restarts the chase. Death ends in deactivation, so SetUpEnemy must run before the object is used
 * again: it refills health and resets the chase, stun and death flags.
 */
#include "battle/enemies/EnemyController.h"

#include "battle/effects/HurtFlash.h"
#include "battle/enemies/EnemyLinks.h"
#include "battle/heroine/Player.h"
#include "battle/pools/CritDamageEffectPooling.h"
#include "battle/pools/DeadFxPooling.h"
#include "battle/pools/EffectPooler.h"
#include "battle/pools/EnemyBulletPooling.h"
#include "battle/pools/ExpObjPooling.h"
#include "battle/pools/FloatingDamageTextPooling.h"
#include "battle/run/GAME_TAGS.h"
#include "battle/run/GameModeConfigs.h"
#include "battle/run/OnGameManager.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/UserData.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "services/ComponentExtension.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(EnemyController)

namespace {
constexpr float kSeedLift = 0.3f;
}  // namespace

bool EnemyController::HeroineAlive() { return Player::HasInstance() && Player::Instance()->isLive; }

// Gives a position even while she is down; HeroineAlive is the separate test for that.
std::optional<engine::Vec3> EnemyController::HeroinePosition() {
  if (!Player::HasInstance()) return std::nullopt;
  return Player::Instance()->transform().position();
}

void EnemyController::ShowEffect(engine::ParticleSystem* effect, bool show) {
  if (!effect) return;
  effect->gameObject().SetActive(show);
  if (show) effect->Play();
}

void EnemyController::ShowBossDieEffect() const {
  if (DeadFxPooling::HasInstance()) DeadFxPooling::Instance()->ShowBossDieEffect(transform().position());
}

void EnemyController::OnCreated() {
  // Templates usually name their parts; a bare enemy finds them on its own object.
  if (!enemyData) enemyData = engine::Ref<EnemyData>(GetComponent<EnemyData>());
  if (!enemyAnim) enemyAnim = engine::Ref<AnimationController>(GetComponent<AnimationController>());
  if (!agent) agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
  hurtFlash_ = engine::Ref<HurtFlash>(GetComponent<HurtFlash>());
  // Such an enemy still runs: its range, damage, pause and speed count as 0, and Beaten ignores
  // hits on it.
  if (!enemyData) engine::Log::Warning(gameObject().name() + ": an enemy without EnemyData");
}

void EnemyController::OnActivated() { isDead = false; }

void EnemyController::OnDeactivated() {
  // A stun's end is a delayed call, which would outlive the enemy and end a later stun early.
  CancelInvoke("OutStunned");
}

void EnemyController::OnFirstFrame() { _navMeshPath = {}; }

void EnemyController::SetUpEnemy(float multipler) {
  isStunned = false;
  isDead = false;
  // Comes before EnableMoving, which copies Speed to the agent: the first set-up may still change
  // Speed through the challenge row and the equipped grades.
  if (enemyData) enemyData->SetUpData(multipler);
  chasing = true;
  EnableMoving();
  ShowEffect(stunedPartical.Get(), false);
}

// isOK remembers whether she was alive at the last look, so the stop and the restart happen once
// at the change and do not reset the animation in each frame.
void EnemyController::Tick() {
  if (HeroineAlive()) {
    if (!isOK) {
      isOK = true;
      // A stun outlasts her death; its own end restarts the chase.
      if (!isStunned) {
        chasing = true;
        EnableMoving();
      }
    }
    if (chasing) {
      // Counts only while chasing. An attack begun from here starts just after the reset to 1, so
      // the next path test comes seven chasing frames after the pause.
      updateController += 1;
      if (updateController % kPathTestCycle == 0) {
        updateController = 1;
        if (isAvailablePath()) Chasing();
      }
    }
  } else if (isOK) {
    isOK = false;
    chasing = false;
    StopMoving();
  }
}

// A decoy takes precedence over the heroine. _posTarget is stored even if planning then fails, and
// a partial path counts as a failure: Tick does not let an enemy cut off from its target attack,
// even when it stands within range.
bool EnemyController::isAvailablePath() {
  std::optional<engine::Vec3> target = EnemyLinks::decoyPosition();
  if (!target) target = HeroinePosition();
  if (!target) return false;
  _posTarget = *target;
  return agent && agent->CalculatePath(_posTarget, _navMeshPath) &&
         _navMeshPath.status == engine::NavPathStatus::Complete;
}

// Relies on isAvailablePath having just filled _posTarget and _navMeshPath.
void EnemyController::Chasing() {
  // The path just planned is the one walked: the crowd does not plan it a second time.
  if (agent) agent->SetPath(_posTarget, _navMeshPath);
  const float range = enemyData ? enemyData->Range : 0.0f;
  // Measured in a straight line, not along the path, with the limit included: a Range of 8 attacks
  // at exactly 8. chasing is cleared before Attack so that Tick plans no new path during the
  // pause.
  if (range >= engine::Vec3::Distance(transform().position(), _posTarget)) {
    chasing = false;
    StopMoving();
    Attack();
  }
}

// A melee enemy deals no damage here; its hits come from touching the target in OnCollisionEnter.
// An override must restart the chase itself, as the delayed call below does, or the enemy stays
// idle after its first attack.
void EnemyController::Attack() {
  if (enemyAnim) enemyAnim->SetAttack();
  if (enemyData && enemyData->enemyType == EnemyType::RANGE1BULLET) {
    // Turned before the shot, so an enemy serving as its own muzzle hands over a transform that
    // already faces the target.
    FaceTowards(_posTarget);
    engine::Transform& muzzle = transDirectionBullet ? transDirectionBullet->transform() : transform();
    EnemyBulletPooling::Instance()->SpawnBullet(muzzle, enemyData->Damage);
  }
  const float pause = enemyData ? enemyData->FireRate : 0.0f;
  ComponentExtension::ActionWaitForSeconds(*this, pause, [this] {
    // The end of the pause must not cut a stun short: the stun's own end restarts the chase.
    if (isStunned) return;
    chasing = true;
    EnableMoving();
  });
}

void EnemyController::FaceTowards(engine::Vec3 point) {
  const engine::Vec3 from = transform().position();
  // The height difference is dropped so that the enemy never tilts up or down.
  const engine::Vec3 flat{point.x - from.x, 0, point.z - from.z};
  // A target less than 0.0001 away on the ground gives no usable direction, so the old rotation
  // stays.
  if (flat.SqrMagnitude() > 1e-8f) transform().SetRotation(engine::Quat::LookRotation(flat));
}

void EnemyController::OnCollisionEnter(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  const float damage = enemyData ? enemyData->Damage : 0.0f;
  if (go.CompareTag(GAME_TAGS::TagPlayer)) {
    // The mode goes along because it picks her damage reduction; the escort's link takes the plain
    // damage.
    if (Player* hero = go.GetComponent<Player>()) hero->Beaten(mode(), damage);
  } else if (go.CompareTag(GAME_TAGS::TagGirlPlayer)) {
    EnemyLinks::companionBeaten(damage);
  }
}

void EnemyController::Beaten(float value, bool isCritDamage, bool canBeStunned, float stunTime, bool isOneHit) {
  // A second contact in the same step, or a stale target, must not kill twice.
  if (isDead || !IsActiveAndEnabled()) return;
  EnemyData* data = enemyData.Get();
  if (!data) return;
  // Mini-bosses and bosses are exempt: for them the roll is ignored and the hit goes on below with
  // its normal value.
  if (isOneHit && data->mode == EnemyMode::Normal) {
    // Read before Die deactivates the object.
    const engine::Vec3 pos = transform().position();
    data->Health = 0;
    Die();
    if (EffectPooler::HasInstance()) EffectPooler::Instance()->SpawnOneHitEffects(pos, engine::Quat());
    return;
  }
  if (isCritDamage && CritDamageEffectPooling::HasInstance())
    CritDamageEffectPooling::Instance()->SpawCritDamageEffect(transform().position());
  // Comes before TakeHit because a kill deactivates the enemy; this way the last hit is still
  // added to the number.
  ShowHit(value, isCritDamage);
  if (data->TakeHit(value))
    Die();
  else
    CheckBeingStunned(canBeStunned, stunTime);
}

void EnemyController::ShowHit(float value, bool isCritDamage) {
  if (value <= 0) return;
  const double now = engine::Time::time();
  // The clock first: most hits of a burst merge, and past the merge time the old number is not
  // looked at at all.
  FloatingText* shown = now - numberShownAt_ < kNumberMergeTime ? number_.Get() : nullptr;
  if (shown && shown->gameObject().activeSelf()) {
    // A merge leaves numberShownAt_ alone, so a steady stream still starts new numbers. With hits
    // of 10 at 0, 0.1 and 0.2 s one number grows to 30, and a hit at 0.3 s prints its own.
    shown->Seek(shown->value + value);
    // One critical hit marks the whole merged number as critical.
    shown->critical = shown->critical || isCritDamage;
  } else if (FloatingDamageTextPooling::HasInstance()) {
    const engine::Vec3 at = AimPoint().position() + engine::Vec3{0, kDamageNumberLift, 0};
    if (FloatingText* text = FloatingDamageTextPooling::Instance()->SpawnFloatingText(value, at)) {
      text->critical = isCritDamage;
      number_ = engine::Ref<FloatingText>(text);
      numberShownAt_ = now;
    }
  }
  if (HurtFlash* flash = hurtFlash_.Get()) flash->Flash();
}

void EnemyController::CheckBeingStunned(bool canBeStunned, float stunTime) {
  // Only normal enemies and mini-bosses are stunned, each by its own equipped stun time; the
  // equipment is summed for that one kind alone, since stunning hits arrive by the hundred.
  const EnemyMode m = mode();
  // A hit during a stun neither lengthens nor restarts it.
  if (!canBeStunned || isStunned || (m != EnemyMode::Normal && m != EnemyMode::MiniBoss)) return;
  const GradleSkillHandler& grades = EquipmentManager::Instance()->gradleSkillHandler;
  const float equipped =
      m == EnemyMode::Normal ? grades.GetAttackSkillEnemyStunDuration() : grades.GetAttackSkillMiniBossStunDuration();
  const float total = stunTime > 0 ? equipped + stunTime : equipped;
  // Totals of 1 s or less have no effect: 0.8 s equipped plus 0.5 s from the hit stuns for 1.3 s,
  // while 1 s equipped alone does nothing.
  if (total > 1) StunEnemy(total);
}

void EnemyController::StunEnemy(float stunTime) {
  if (isStunned) return;
  isStunned = true;
  ShowEffect(stunedPartical.Get(), true);
  chasing = false;
  StopMoving();
  // The name must stay the same as in OnDeactivated, which cancels the call by it.
  Invoke("OutStunned", stunTime, [this] { OutStunned(); });
}

void EnemyController::OutStunned() {
  isStunned = false;
  ShowEffect(stunedPartical.Get(), false);
  chasing = true;
  EnableMoving();
}

void EnemyController::Die() {
  if (isDead) return;
  // Set before anything else, so a call that leads back here during the steps below cannot count
  // the death twice.
  isDead = true;
  OnGameManager* game = OnGameManager::Instance();
  game->KillEnemy();
  SpawnDeadEffect();
  const GAME_MODE runMode = GameModeConfigs::Instance()->game_mode;
  const EnemyMode m = mode();
  // The daily mode gives neither a seed nor a cleared room or win, the challenge mode gives the
  // seed alone, and the other modes give both. Quests and statistics further down count in all
  // modes.
  if (runMode != GAME_MODE::Daily) {
    ExpObjPooling::Instance()->SpawnExpObj(transform().position() + engine::Vec3{0, kSeedLift, 0});
    if (runMode != GAME_MODE::Challenge) {
      if (m == EnemyMode::MiniBoss) {
        game->_isClearedRoom = true;
        Player::ShowArrow(true);
      } else if (m == EnemyMode::Boss) {
        game->GameCompleted();
      }
    }
  }
  GlobalConfig* quests = GlobalConfig::Instance();
  // Without user data the lifetime totals are skipped, but the quests still progress.
  UserData* user = DataManager::Instance()->userData.Get();
  if (m == EnemyMode::MiniBoss) {
    quests->SetProgressQuest(QUESTTYPE::Weekly, "Week_07", 1);
  } else if (m == EnemyMode::Boss) {
    if (user) user->SetTotalBossDefeat(user->TotalBossDefeat() + 1);
    quests->SetProgressQuest(QUESTTYPE::Weekly, "Week_02", 1);
  }
  if (user) user->SetTotalEnemyKilled(user->TotalEnemyKilled() + 1);
  quests->SetProgressQuest(QUESTTYPE::Weekly, "Week_01", 1);
  quests->SetProgressQuest(QUESTTYPE::Daily, "Daily_11", 1);
  // Kept last because the death effect and the seed are placed at this enemy's position; it also
  // triggers OnDeactivated, which drops a pending stun end.
  gameObject().SetActive(false);
}

// An override replaces the boss sound along with the effect unless it calls this version.
void EnemyController::SpawnDeadEffect() {
  if (DeadFxPooling::HasInstance()) DeadFxPooling::Instance()->SpawDeadEffect(transform().position());
  if (mode() == EnemyMode::Boss && SoundManager::HasInstance()) SoundManager::Instance()->PlayBossDie();
}

void EnemyController::EnableMoving() {
  if (enemyAnim) enemyAnim->SetMove();
  if (agent) agent->speed = enemyData ? enemyData->Speed : 0.0f;
}

// Speed 0 holds the agent while its path is left alone; EnableMoving reads Speed from the data
// again, so a changed value applies from the next start.
void EnemyController::StopMoving() {
  if (enemyAnim) enemyAnim->SetIdle();
  if (agent) agent->speed = 0;
}

void EnemyController::SetChase() {
  chasing = true;
  EnableMoving();
}

void EnemyController::SetIdle() {
  chasing = false;
  StopMoving();
}

// Attacks at once with no path or range test, so a ranged enemy shoots at the _posTarget of the
// last path test.
void EnemyController::SetAttack() {
  chasing = false;
  StopMoving();
  Attack();
}
