// What the active skills do in a run, each shown once: blasts hit what is inside them, the
// lightning blast stops at two enemies, the fire burns once per physics step, mines keep their
// spacing and count, the drones fire at their targets, the decoy draws enemies until it bursts,
// the shield stops enemy bullets, the skill gun holds its aim while it reloads; and what a pickup's rebuild keeps of the support raises.
#include <gtest/gtest.h>

#include "battle/enemies/EnemyLinks.h"
#include "battle/pools/DroneBulletPooling.h"
#include "battle/pools/DroneSBulletPooling.h"
#include "battle/pools/EnemyBulletPooling.h"
#include "battle/pools/ExplosiveMinePooling.h"
#include "battle/pools/LightningExplosionPooling.h"
#include "battle/pools/MolotovFirePooling.h"
#include "battle/pools/MolotovPooling.h"
#include "battle/pools/NadeExplosionPooling.h"
#include "battle/run/BattleLinks.h"
#include "battle/skills/attack/BioShield.h"
#include "battle/skills/attack/BioShieldBarrier.h"
#include "battle/skills/attack/DecoyDeployment.h"
#include "battle/skills/attack/Drone.h"
#include "battle/skills/attack/ExplosiveMineSkill.h"
#include "battle/skills/attack/MolotovMan.h"
#include "battle/skills/PlayerWeapon.h"
#include "battle/skills/support/SupportSkills.h"
#include "platform/engine/Log.h"
#include "tests/battle/skills/SkillTestSupport.h"

namespace skill_test {
namespace {

// The tests build a SkillWorld, fill the pools a skill spawns from, raise the skill to a level and
// run frames, then read enemy health, active flags and positions. The mine tests share a fixture
// that lays mines on demand and compares the pool with the skill's own count. This component
// counts physics steps, so the fire test can relate damage to steps instead of frames.
class StepCounter : public engine::Component {
 public:
  int count = 0;
  void PhysicsTick() override { ++count; }
};

// GoogleTest constructs the fixture anew for each test, so the world, its pools and its enemies
// are not carried over.
class SkillBehaviourTest : public testing::Test {
 protected:
  SkillWorld w;
  NadeExplosionPooling& Blasts(int n = 4) {
    // The pointer to member names the list that is filled with n elements.
    return w.MakePool(&NadeExplosionPooling::nadeExplosionFx, "Battle/Pool/GrenadeExplosion", n);
  }
  EnemyController& Enemy(engine::Vec3 at) {
    EnemyController& e = w.Enemy(at);
    // Health this large outlasts the hits dealt here, so 10000 minus the current health is the
    // damage taken so far.
    e.enemyData->MaxHealth = e.enemyData->Health = 10000;
    return e;
  }
};

TEST_F(SkillBehaviourTest, AGrenadeBlastHitsEnemiesInsideItsRadiusOnce) {
  NadeExplosionPooling& blasts = Blasts();
  EnemyController& inside = Enemy({1, 0, 20});
  EnemyController& outside = Enemy({5, 0, 20});
  w.eng.Frames(1);
  // The blast has radius 3 and damage 30. Measured from (0, 1, 20), the first enemy is about 1.4
  // away and the second about 5.1.
  GrenadeExplosion* blast = blasts.SpawExplosionFx({0, 1, 20}, 3, 30, false);
  ASSERT_NE(blast, nullptr);
  w.eng.Frames(3);
  EXPECT_FLOAT_EQ(w.Health(inside), 10000 - 30);
  EXPECT_FLOAT_EQ(w.Health(outside), 10000);
  w.eng.Frames(40);
  EXPECT_FALSE(blast->gameObject().activeSelf()) << "a blast lasts half a second";
  EXPECT_FLOAT_EQ(w.Health(inside), 10000 - 30) << "one hit per blast";
}

TEST_F(SkillBehaviourTest, ALightningBlastDamagesOnlyTheFirstTwoEnemies) {
  auto& pool = w.MakePool(&LightningExplosionPooling::lightningExplosion, "Battle/Pool/LightningExplosion", 1);
  std::vector<EnemyController*> enemies;
  // All three stand within the radius of 3, so it is the limit of two, not distance, that spares
  // one.
  for (float x : {-1.0f, 0.0f, 1.0f}) enemies.push_back(&Enemy({x, 0, 20}));
  w.eng.Frames(1);
  ASSERT_NE(pool.SpawExplosionFx({0, 0, 20}, 3, 50), nullptr);
  w.eng.Frames(3);
  int hit = 0;
  for (EnemyController* e : enemies) {
    const float lost = 10000 - w.Health(*e);
    // Exactly 0 or 50 is accepted, so an enemy hit twice, losing 100, fails as well. Which two are
    // hit is left open; only their number is checked.
    EXPECT_TRUE(lost == 0 || lost == 50) << lost;
    hit += lost == 50;
  }
  EXPECT_EQ(hit, 2);
}

TEST_F(SkillBehaviourTest, FireBurnsOncePerPhysicsStepUntilItGoesOut) {
  Blasts();
  auto& fires = w.MakePool(&MolotovFirePooling::molotovFires, "Battle/Pool/MolotovFire", 1);
  EnemyController& e = Enemy({0, 0, 20});
  auto& steps = engine::GameObject::Create("Steps").AddComponent<StepCounter>();
  w.eng.Frames(1);
  MolotovFire* fire = fires.SpawnMolotovFire({0, 0, 20});
  ASSERT_NE(fire, nullptr);
  fire->Seek(5, 1, {0, 0, 20}, 2);
  // Steps that ran before the fire was lit must not count, so the counter is cleared just before
  // the measured frames.
  steps.count = 0;
  w.eng.Frames(12);
  // Without this, no steps and no damage would satisfy the equality below. With 12 steps the enemy
  // must have lost 12 x 5 = 60.
  EXPECT_GT(steps.count, 5);
  EXPECT_FLOAT_EQ(10000 - w.Health(e), 5.0f * static_cast<float>(steps.count));
  w.eng.Frames(60);
  EXPECT_FALSE(fire->gameObject().activeSelf());
}

class MineTest : public SkillBehaviourTest {
 protected:
  ExplosiveMineSkill* skill = nullptr;
  ExplosiveMinePooling* mines = nullptr;
  // The pool size and the level are set separately, so a test can give the skill fewer mines than
  // it wants to lay.
  void Make(int poolSize, int level) {
    Blasts();
    mines = &w.MakePool(&ExplosiveMinePooling::mines, "Battle/Pool/ExplosiveMine", poolSize);
    skill = &w.Skill<ExplosiveMineSkill>("ExplosiveMine");
    SkillWorld::Raise(*skill, level);
  }
  // The cooldown is over; the next frames place a mine where she stands.
  void PlaceAt(engine::Vec3 at) {
    w.hero->transform().SetPosition(at);
    skill->nextTimeToAttack = 0;
    w.eng.Frames(3);
  }
  // Counts the active mines in the pool, independently of the skill's minePlaced, so the two can
  // be checked against each other.
  int Out() const {
    int n = 0;
    for (const auto& m : mines->mines) n += m->gameObject().activeSelf();
    return n;
  }
};

TEST_F(MineTest, ANewMineKeepsItsDistanceFromTheMineLaidLast) {
  Make(3, 5);
  PlaceAt({0, 0, 0});
  PlaceAt({4, 0, 0});
  ASSERT_EQ(Out(), 2);
  ExplosiveMine* first = mines->mines[0].Get();
  ExplosiveMine* second = mines->mines[1].Get();
  EXPECT_EQ(skill->LastMine(), second);
  // The first mine goes off; she stands on the second one, far from the first.
  first->gameObject().SetActive(false);
  // The test plays the explosion by hand: the mine is switched off, and its callback tells the
  // skill that a place is free, taking minePlaced from 2 to 1.
  first->callback();
  EXPECT_EQ(skill->minePlaced, 1);
  // She is 0.5 from the second mine but 4.5 from the first, so measuring from the wrong one would
  // let the placement through.
  PlaceAt({4.5f, 0, 0});
  EXPECT_TRUE(skill->isPlacing) << "too close to the mine laid last";
  EXPECT_EQ(Out(), 1);
  // The placement was left pending, so walking on completes it without another cooldown. She is
  // now 4 from the second mine, the same gap as between the first two.
  w.hero->transform().SetPosition({8, 0, 0});
  w.eng.Frames(2);
  EXPECT_FALSE(skill->isPlacing);
  EXPECT_EQ(Out(), 2);
  EXPECT_EQ(skill->minePlaced, 2);
}

// The pool holds one mine while the skill may lay more. A failed placement must undo its count;
// otherwise minePlaced would creep from 1 to 2 to 3 with one mine on the ground, and the skill
// would stop laying too early.
TEST_F(MineTest, APlacementThePoolCannotServeGivesItsPlaceBack) {
  Make(1, 3);
  PlaceAt({0, 0, 0});
  PlaceAt({5, 0, 0});
  EXPECT_EQ(Out(), 1);
  EXPECT_EQ(skill->minePlaced, 1) << "the mine that was not laid is not counted";
  EXPECT_FALSE(skill->isPlacing);
  PlaceAt({10, 0, 0});
  EXPECT_EQ(skill->minePlaced, 1);
}

TEST_F(MineTest, AnEnemyOnAMineSetsItOffAndFreesItsPlace) {
  Make(2, 1);
  PlaceAt({0, 0, 20});
  ASSERT_EQ(Out(), 1);
  EnemyController& e = Enemy({0, 0, 20});
  w.eng.Frames(3);
  EXPECT_EQ(Out(), 0);
  EXPECT_FLOAT_EQ(10000 - w.Health(e), 200) << "twice her damage";
  EXPECT_EQ(skill->minePlaced, 0);
  // Setting off the mine starts a new cooldown of about 5 s; the 0.1 s of slack covers the frames
  // that have already run since.
  EXPECT_GE(skill->nextTimeToAttack - engine::Time::time(), 4.9f);
}

TEST_F(MineTest, ARoomChangeClearsTheMinesAndTheHookEndsWithTheScene) {
  Make(3, 3);
  PlaceAt({0, 0, 0});
  PlaceAt({5, 0, 0});
  ASSERT_EQ(Out(), 2);
  // The hook acts only when the room id has moved on, so a call within the same room leaves both
  // mines lying.
  BattleLinks::checkForRoomChanged();
  EXPECT_EQ(Out(), 2) << "the room id has not advanced";
  w.game->currentRoomID = 1;
  BattleLinks::checkForRoomChanged();
  EXPECT_EQ(Out(), 0);
  EXPECT_EQ(skill->minePlaced, 0);
  EXPECT_GE(skill->nextTimeToAttack - engine::Time::time(), 4.9f);
  // Once the skill is destroyed and the frame has passed, the room moves on again and both ways
  // into the hook are called; neither may touch the skill that is gone.
  engine::Destroy(skill->gameObject());
  w.eng.Frames(1);
  w.game->currentRoomID = 2;
  ExplosiveMineSkill::CheckForRoomChanged();  // reaches nothing once the skill is gone
  BattleLinks::checkForRoomChanged();
}

TEST_F(SkillBehaviourTest, TheDroneFiresAtTheSecondNearestEnemy) {
  auto& bullets = w.MakePool(&DroneBulletPooling::droneBullets, "Battle/Pool/DroneBullet", 4);
  auto& drone = w.Skill<Drone>("Drone");
  SkillWorld::Raise(drone, 5);
  // From the origin this enemy is 4 away and the next about 7.6, so the drone must pass over the
  // nearer one.
  Enemy({0, 0, 4});
  EnemyController& second = Enemy({3, 0, 7});
  w.eng.Frames(12);  // a scan sees both
  ASSERT_EQ(w.hero->fovPlayer->droneTarget.Get(), &second.gameObject());
  IBullet* shot = nullptr;
  for (const auto& b : bullets.droneBullets)
    if (b->gameObject().activeSelf()) shot = b.Get();
  ASSERT_NE(shot, nullptr);
  EXPECT_FALSE(shot->playerBullet);
  EXPECT_FLOAT_EQ(shot->damage, 39);
  // The height difference is dropped, so only the heading is compared; a dot product above 0.98
  // means within about 11.5 degrees.
  const engine::Vec3 to = second.transform().position() - shot->transform().position();
  EXPECT_GT(engine::Vec3::Dot(shot->transform().forward(), engine::Vec3{to.x, 0, to.z}.Normalized()), 0.98f);
}

TEST_F(SkillBehaviourTest, DroneBulletsThatMeetNothingReturnToTheirPools) {
  auto& plain = w.MakePool(&DroneBulletPooling::droneBullets, "Battle/Pool/DroneBullet", 1);
  auto& strong = w.MakePool(&DroneSBulletPooling::rockets, "Battle/Pool/DroneSBullet", 1);
  w.hero->fovPlayer->enemyDetected = true;  // the strong drone's pool launches only at a seen enemy
  IBullet* a = plain.SpawDroneBullet({0, 1, 0});
  BulletDroneS* b = strong.SpawDroneBullet({0, 1, 0}, 10, 2);
  ASSERT_TRUE(a && b);
  // Both bullets are aimed upwards so that they hit nothing and have to end by themselves. With
  // one element in each pool, a bullet that never came back would leave its pool empty.
  a->transform().SetRotation(engine::Quat::LookRotation({0, 0.5f, 1}));
  b->transform().SetRotation(engine::Quat::LookRotation({0, 0.5f, 1}));
  w.eng.Frames(60);
  EXPECT_TRUE(b->gameObject().activeSelf());
  w.eng.Frames(150);
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_FALSE(b->gameObject().activeSelf());
}

TEST_F(SkillBehaviourTest, AStrongDroneShellBlowsUpAtAWallAtBlastHeight) {
  NadeExplosionPooling& blasts = Blasts(1);
  auto& strong = w.MakePool(&DroneSBulletPooling::rockets, "Battle/Pool/DroneSBullet", 1);
  // The wall spans z from 5.5 to 6.5 and y from 0 to 2, so a shell flying level at 1.5 meets its
  // front face at 5.5.
  w.Wall({0, 1, 6}, {10, 2, 1});
  w.hero->fovPlayer->enemyDetected = true;
  BulletDroneS* b = strong.SpawDroneBullet({0, 1.5f, 0}, 10, 2);
  ASSERT_NE(b, nullptr);
  w.eng.Frames(30);
  EXPECT_FALSE(b->gameObject().activeSelf());
  // The pool has a single blast, so element 0 must be the one the shell used. Its height is set to
  // 1 rather than taken from the shell's 1.5, while z gets a wider tolerance for the distance a
  // shell covers in one step.
  GrenadeExplosion* blast = blasts.nadeExplosionFx[0].Get();
  EXPECT_NEAR(blast->transform().position().y, 1, 1e-4f);
  EXPECT_NEAR(blast->transform().position().z, 5.5f, 0.6f);
}

TEST_F(SkillBehaviourTest, TheDecoyDrawsEnemiesUntilItBurstsAndStunsThoseAround) {
  engine::GameObject* decoyGo = engine::Instantiate("Battle/Skills");
  ASSERT_NE(decoyGo, nullptr);
  auto* deploy = decoyGo->GetComponentInChildren<DecoyDeployment>();
  ASSERT_TRUE(deploy && deploy->decoy);
  deploy->builtInRadar = SkillRemoteConfig{5, 10, 4};
  w.eng.Frames(1);
  // The level is kept on the card, so it is put to 0 before the raise, whatever the card held, and
  // again at the end.
  deploy->Card()->SetLevel(0);
  SkillWorld::Raise(*deploy, 1);
  EXPECT_FALSE(EnemyLinks::decoyPosition()) << "no decoy before an enemy is seen";
  // The enemy reaches her beside the decoy; she must stand the whole life of it.
  w.Attr().MaxHealth = w.Attr().Health = 1e7f;
  EnemyController& e = Enemy({2, 0, 4});
  w.eng.Frames(8);
  ASSERT_TRUE(EnemyLinks::decoyPosition());
  // The link yields something that can be empty, so it is tested before it is dereferenced. The
  // decoy stands where she stood.
  EXPECT_EQ(*EnemyLinks::decoyPosition(), w.hero->transform().position());
  EXPECT_TRUE(deploy->IsBlinking());
  // The two waits bracket the burst: the decoy must last through the first 240 frames and be gone
  // 120 later.
  w.eng.Frames(60 * 4);
  EXPECT_TRUE(EnemyLinks::decoyPosition()) << "still standing";
  w.eng.Frames(60 * 2);
  EXPECT_FALSE(EnemyLinks::decoyPosition()) << "burst after its life time";
  EXPECT_TRUE(e.isStunned) << "within the burst's radius";
  deploy->Card()->SetLevel(0);
}

TEST_F(SkillBehaviourTest, MolotovsNeedAThrowPointEachAndSayWhenThereAreTooFew) {
  // Four bottles are enough for a full throw, so the two throw points are what limits the result
  // to 2.
  auto& bottles = w.MakePool(&MolotovPooling::molotovs, "Battle/Pool/Molotov", 4);
  w.hero->molotovTransform.resize(2);
  // The message is logged while the skill is being set up, so the capture has to be in place
  // first.
  engine::LogCapture log;
  auto& skill = w.Skill<MolotovMan>("Molotov");
  EXPECT_TRUE(log.Contains("has 2 molotov throw points, 4 are needed")) << log.Text();
  SkillWorld::Raise(skill, 5);
  Enemy({0, 0, 6});
  w.eng.Frames(30);
  int thrown = 0;
  for (const auto& b : bottles.molotovs) thrown += b->gameObject().activeSelf();
  EXPECT_EQ(thrown, 2);
}

TEST_F(SkillBehaviourTest, TheShieldStandsAroundHerAndStopsEnemyBullets) {
  engine::GameObject* skills = engine::Instantiate("Battle/Skills");
  ASSERT_NE(skills, nullptr);
  auto* shield = skills->GetComponentInChildren<BioShield>();
  w.eng.Frames(1);
  shield->Card()->SetLevel(0);
  SkillWorld::Raise(*shield, 1);
  // She moves after the shield is up, which shows that it follows her rather than staying where it
  // was raised.
  w.hero->transform().SetPosition({3, 0, 3});
  w.eng.Frames(2);
  EXPECT_TRUE(shield->ShieldObj->activeSelf());
  EXPECT_EQ(shield->ShieldObj->transform().position(), (engine::Vec3{3, 0, 3}));
  auto& bullets = w.MakePool(&EnemyBulletPooling::Bullets, "Battle/Pool/EnemyBullet", 1);
  engine::GameObject& muzzle = engine::GameObject::Create("Muzzle");
  muzzle.transform().SetPosition({3, 1, 8});
  // The muzzle is 5 units in front of her and faces -z, straight at her.
  muzzle.transform().SetRotation(engine::Quat::LookRotation({0, 0, -1}));
  bullets.SpawnBullet(muzzle.transform(), 10);
  const float health = w.Attr().Health;
  w.eng.Frames(30);
  // Unchanged health alone could also mean a miss; the barrier's count shows that the bullet
  // arrived and was stopped.
  EXPECT_EQ(shield->ShieldObj->GetComponentInChildren<BioShieldBarrier>()->stopped, 1);
  EXPECT_FLOAT_EQ(w.Attr().Health, health);
  shield->Card()->SetLevel(0);
}

TEST_F(SkillBehaviourTest, APickupRebuildKeepsTheSupportRaisesAndLeavesTheStoredTotals) {
  const int storedAtk = w.User().PlayerATK();
  const int storedHp = w.User().PlayerHP();
  auto& bullet = w.Skill<HiPowerBullet>("HiPowerBullet");
  auto& stonk = w.Skill<Stonk>("Stonk");
  auto& body = w.Skill<StrongBody>("StrongBody");
  SkillWorld::Raise(bullet, 2);
  SkillWorld::Raise(stonk, 1);
  SkillWorld::Raise(body, 1);
  // Health is set well below the maximum so that a rebuild that refilled it would be noticed.
  w.Attr().Health = 40;
  // A picked helmet: the run's attack total rises to 300.
  w.Data().runAttack = 300;
  w.Data().RebuildFromRunTotals(7);
  // The support factors are applied again on top of the new total: 300 x 1.1 x 1.2 = 396. A
  // rebuild that lost them would leave 300.
  EXPECT_FLOAT_EQ(w.Attr().Damage, 300 * 1.1f * 1.2f);
  EXPECT_FLOAT_EQ(w.Attr().MaxHealth, w.Data().runHealth * 1.03f);
  EXPECT_FLOAT_EQ(w.Attr().Health, 40) << "a pickup neither heals nor wounds";
  EXPECT_FLOAT_EQ(w.Attr().Armor, 7);
  EXPECT_FLOAT_EQ(w.Attr().reduceBeatenPercent.z, 5);
  // The run totals are separate from the player's stored ones, which must come through the pickup
  // unchanged.
  EXPECT_EQ(w.User().PlayerATK(), storedAtk);
  EXPECT_EQ(w.User().PlayerHP(), storedHp);
}

TEST_F(SkillBehaviourTest, TheSkillGunHoldsItsAimWhileReloadingAndAReloadFillsItsMagazine) {
  auto& gun = w.Skill<PlayerWeapon>("Gun", "SkillGun");
  ASSERT_GT(gun.Card()->cartridgeSize, 0);
  EXPECT_EQ(gun.cartridgeSize, gun.Card()->cartridgeSize);
  EXPECT_EQ(gun.bulletAmount, gun.cartridgeSize) << "the magazine starts full";
  auto& aim = engine::GameObject::Create("Aim");
  gun.aimLookAt = &aim;
  gun.isActivated = true;  // its first level does not switch it on
  EnemyController& e = Enemy({1, 0, 4});
  w.eng.Frames(12);
  ASSERT_EQ(gun.targetPoint.Get(), &e.gameObject());
  // The enemy may move between calls, so the lambda reads both positions afresh. The aim takes x
  // and z from the target but keeps its own fixed height.
  auto expectAimOnTarget = [&] {
    const engine::Vec3 t = e.transform().position(), a = aim.transform().position();
    EXPECT_FLOAT_EQ(a.x, t.x);
    EXPECT_FLOAT_EQ(a.y, PlayerWeapon::kAimHeight);
    EXPECT_FLOAT_EQ(a.z, t.z);
  };
  expectAimOnTarget();

  gun.bulletAmount = 0;
  gun.onReload = true;
  // The aim is put at the origin, away from the enemy, so any aiming during the reload would
  // visibly move it.
  aim.transform().SetPosition({});
  w.eng.Frames(3);
  EXPECT_EQ(aim.transform().position(), engine::Vec3{}) << "no aiming while reloading";

  gun.ReloadDone();
  EXPECT_EQ(gun.bulletAmount, gun.cartridgeSize);
  EXPECT_FALSE(gun.onReload);
  // One frame after the reload is enough for the gun to aim at its target again.
  w.eng.Frames(1);
  expectAimOnTarget();
}

}  // namespace
}  // namespace skill_test
