// The gun's shot gate and reload, the shotgun's three bullets, the damage rolls and the bullets'
// flight into enemies and walls.
#include <gtest/gtest.h>

#include <vector>

#include "battle/weapons/IWeapon.h"
#include "battle/weapons/WeaponUpgradeInfo.h"
#include "platform/engine/Engine.h"
#include "tests/battle/heroine/HeroTestSupport.h"
#include "tests/equipment/WornGrades.h"

namespace hero_test {
namespace {

// Drives the weapon in three ways: a bare gun whose Shoot gate is stepped by hand, pooled bullets
// whose damage is applied directly, and whole runs in which the heroine fires by herself. Worn
// grades are put on before the gun or bullet that reads them. Results are read from the cartridge
// count, the pool's active bullets and the enemy's health. The gate tests count time in steps of
// 0.05 s, so two frames make the 0.1 s that the default cooldown takes.
constexpr float kStep = 0.05f;

struct GunWorld : HeroWorld {
  // Returns a gun that has not run a frame yet, so the caller must step the engine before it can
  // fire. The cartridge is set now to let a test begin near the end of a magazine.
  IWeapon& Gun(int cartridge = IWeapon::kMagazine) {
    auto& go = engine::GameObject::Create("Gun");
    IWeapon& gun = go.AddComponent<IWeapon>();
    gun.cartridge = cartridge;
    return gun;
  }
};

TEST(GunGateTest, NoShotUntilTheReloadTimeAfterSetup) {
  GunWorld w;
  IWeapon& gun = w.Gun();
  w.eng.Frames(1, kStep);
  EXPECT_FALSE(gun.Shoot({}, {}));
  EXPECT_EQ(gun.cartridge, 35);
  w.eng.Frames(1, kStep);
  EXPECT_TRUE(gun.Shoot({}, {}));
  EXPECT_EQ(gun.cartridge, 34);
  EXPECT_FALSE(gun.Shoot({}, {}));  // the shot cooldown
}

// The first callback gets true only with the shot that empties the magazine; the second runs once,
// when the refill is done. Two frames after each shot let the cooldown pass, and after the third
// they also cover the reload.
TEST(GunGateTest, TheLastRoundReloadsToThirtyFive) {
  GunWorld w;
  IWeapon& gun = w.Gun(3);
  w.eng.Frames(2, kStep);
  std::vector<bool> reloadCalls;
  int reloaded = 0;
  for (int shot = 0; shot < 3; ++shot) {
    EXPECT_TRUE(gun.Shoot([&](bool r) { reloadCalls.push_back(r); }, [&] { ++reloaded; }));
    w.eng.Frames(2, kStep);
  }
  EXPECT_EQ(reloadCalls, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(gun.cartridge, 35);
  EXPECT_EQ(reloaded, 1);
  // The refill restarts the reload timer: one more reload time before the next shot.
  EXPECT_FALSE(gun.Shoot({}, {}));
  w.eng.Frames(2, kStep);
  EXPECT_TRUE(gun.Shoot({}, {}));
}

TEST(GunGateTest, EmptyWhileReloading) {
  GunWorld w;
  IWeapon& gun = w.Gun(1);
  gun.reloadColdown = 0.5f;
  // 11 frames make 0.55 s, just past the 0.5 s wait that also follows set-up. After the shot, 4
  // frames (0.2 s) fall inside the reload, and 7 more bring it to 0.55 s.
  w.eng.Frames(11, kStep);
  EXPECT_TRUE(gun.Shoot({}, {}));
  w.eng.Frames(4, kStep);
  EXPECT_EQ(gun.cartridge, 0);
  EXPECT_FALSE(gun.Shoot({}, {}));
  w.eng.Frames(7, kStep);
  EXPECT_EQ(gun.cartridge, 35);
}

// A 25 % raise divides the cooldown: 0.1 / 1.25 = 0.08. Switching the gun off and on must not
// divide it again, which would give 0.064.
TEST(GunGateTest, AttackSpeedDividesTheCooldownOnce) {
  GunWorld w;
  equipment_test::WearGrades(IEquipment_TYPE::GUN, {{Grade_Attack_Type::PlayerAtkSpeed, 25}});
  IWeapon& gun = w.Gun();
  w.eng.Frames(3, kStep);
  EXPECT_FLOAT_EQ(gun.shootColdown, 0.08f);
  gun.gameObject().SetActive(false);
  gun.gameObject().SetActive(true);
  w.eng.Frames(1, kStep);
  EXPECT_FLOAT_EQ(gun.shootColdown, 0.08f);
}

struct RollCase {
  const char* name;
  const char* enemy;
  // Both are the totals the bullet should see, with the base of 10 included; the test subtracts
  // that base before wearing the grades.
  int critRatio, critPercent;
  float oneHit;
  float damage;
  float healthAfter;
};

class DamageRollTest : public testing::TestWithParam<RollCase> {};

TEST_P(DamageRollTest, RollsReachTheEnemy) {
  const RollCase& c = GetParam();
  GunWorld w;
  // The totals add their base of 10 to the critical grades.
  equipment_test::WearGrades(IEquipment_TYPE::GUN, {{Grade_Attack_Type::CritRatio, static_cast<float>(c.critRatio - 10)}});
  equipment_test::WearGrades(IEquipment_TYPE::HELMET, {{Grade_Attack_Type::CritDamage, static_cast<float>(c.critPercent - 10)}});
  equipment_test::WearGrades(IEquipment_TYPE::GLOVE, {{Grade_Attack_Type::OneHit, c.oneHit}});
  EnemyController& enemy = w.Enemy({0, 0, 5}, c.enemy);
  enemy.enemyData->Health = 1000;
  w.Bullets();
  w.eng.Frames(1);
  // The rolls are random, so a certain outcome is repeated 20 times. A killing round leaves the
  // enemy dead, so health, the dead flag and the active state are restored each time.
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    enemy.enemyData->Health = 1000;
    enemy.isDead = false;
    enemy.gameObject().SetActive(true);
    IBullet* b = PlayerBulletPooling::Instance()->SpawnBullet(0.65f, 0, w.hero->transform(), c.damage, nullptr, 0);
    ASSERT_NE(b, nullptr);
    // Damage is applied without any flight, so neither aim nor physics can change the result.
    b->CalculatePlayerDamage(*enemy.GetComponent<engine::Collider>());
    EXPECT_FLOAT_EQ(enemy.enemyData->Health, c.healthAfter);
    // Handing the bullet back lets the 20 rounds run on a small pool.
    b->Deactive();
  }
}

// A critical hit adds its percentage to the damage: 100 + 50 % is 150, leaving 850 of 1000. The
// bonus is cut to a whole number, so 10 % of 7 adds nothing and 993 is left. A ratio of 101 makes
// the critical certain, and the base 10 alone never gives one. A certain one-hit kills with 1
// damage, but a boss loses just that 1.
INSTANTIATE_TEST_SUITE_P(
    Rolls, DamageRollTest,
    testing::Values(RollCase{"RatioTenNeverCrits", "Battle/Enemies/Melee0", 10, 500, 0, 100, 900},
                    RollCase{"FullRatioAlwaysCrits", "Battle/Enemies/Melee0", 101, 50, 0, 100, 850},
                    RollCase{"SmallBonusTruncatesToNothing", "Battle/Enemies/Melee0", 101, 10, 0, 7, 993},
                    RollCase{"CertainOneHitKills", "Battle/Enemies/Melee0", 10, 10, 100, 1, 0},
                    RollCase{"ZeroOneHitChanceNeverKills", "Battle/Enemies/Melee0", 10, 10, 0, 1, 999},
                    RollCase{"BossesIgnoreOneHit", "Battle/Enemies/Boss0", 10, 10, 100, 1, 999}),
    [](const testing::TestParamInfo<RollCase>& i) { return std::string(i.param.name); });

TEST(BulletTest, TheLoopFiresAtTheNearestEnemyAndHitsIt) {
  GunWorld w;
  w.Bullets();
  EnemyController& target = w.Enemy({0, 0, 6});
  w.StartRun();
  IWeapon* gun = w.Data().weaponPlayer.Get();
  ASSERT_NE(gun, nullptr);
  w.eng.Frames(20);
  EXPECT_LT(gun->cartridge, 35);
  // Each bullet carries the starter attack of 30.
  EXPECT_LT(target.enemyData->Health, 100);
  // With 30 a hit, health goes 100, 70, 40, 10, so what is lost must be a multiple of 30. The
  // fourth hit kills, which the longer wait below allows for.
  EXPECT_EQ(static_cast<int>(100 - target.enemyData->Health) % 30, 0);
  w.eng.Frames(60);
  EXPECT_TRUE(target.isDead);
  EXPECT_EQ(w.game->killedEnemy, 1);
}

TEST(BulletTest, AnEnemyBehindAWallIsNotShotAndBulletsStopAtTheWall) {
  GunWorld w;
  w.Bullets();
  EnemyController& hidden = w.Enemy({0, 0, 6});
  w.Wall({0, 1, 3}, {4, 2, 0.5f});
  w.StartRun();
  w.eng.Frames(30);
  EXPECT_FALSE(w.hero->fovPlayer->enemyDetected);
  // A full magazine shows that she never fired. The bullet spawned next is aimed at the hidden
  // enemy by hand, to test the wall itself.
  EXPECT_EQ(w.Data().weaponPlayer->cartridge, 35);
  IBullet* b = PlayerBulletPooling::Instance()->SpawnBullet(0.65f, 0, w.Data().weaponPlayer->shootPosition->transform(), 30,
                                                            &hidden.transform(), 0);
  ASSERT_NE(b, nullptr);
  w.eng.Frames(30);
  EXPECT_FALSE(b->gameObject().activeSelf());
  EXPECT_EQ(hidden.enemyData->Health, 100);
}

TEST(BulletTest, AShotgunShotTakesOneRoundAndSpreadsThreeBullets) {
  GunWorld w;
  auto& pool = w.Bullets(3);
  IWeapon& gun = w.Gun();
  gun.typeBullet = IWeapon::kShotgunKind;
  auto& target = engine::GameObject::Create("Target");
  target.transform().SetPosition({0, 0, 10});
  w.eng.Frames(3, kStep);
  // StartShoot is called directly, with a target straight ahead so that the middle bullet's yaw is
  // 0.
  gun.StartShoot(&target.transform());
  EXPECT_EQ(gun.cartridge, 34);
  std::vector<float> yaws;
  // List 2 holds the shotgun's bullets, and the pool was made with three of each kind, just enough
  // for one shot.
  for (const auto& b : pool.Bullets[2]) {
    if (b->gameObject().activeSelf()) yaws.push_back(b->transform().eulerAngles().y);
  }
  ASSERT_EQ(yaws.size(), 3u);
  EXPECT_NEAR(yaws[0], 0, 0.01f);
  // Euler angles read back from 0 to 360, so the bullet turned by -10 degrees shows as 350.
  EXPECT_NEAR(yaws[1], 350, 0.01f);
  EXPECT_NEAR(yaws[2], 10, 0.01f);
}

TEST(UpgradeTest, PickedGunGetsTheTiersOfTheSkillLevel) {
  GunWorld w;
  w.StartRun();
  auto& upgrades = engine::GameObject::Create("Upgrades").AddComponent<WeaponUpgradeInfo>();
  IWeapon& gun = *w.Data().weaponPlayer;
  ASSERT_TRUE(gun.flash);
  // A size that no tier gives here, so the 0.65 below must have been written by the upgrade.
  gun.bulletSize = 2;
  upgrades.SetupWeaponUpgradePickItem(2);
  EXPECT_FLOAT_EQ(gun.bulletSize, 0.65f);
  EXPECT_NEAR(gun.flash->transform().localScale().x, 1.3f, 1e-5f);
  // Bullet size is set outright, but the flash scale is multiplied on each pick: 1.3, then 1.3 x
  // 1.3 = 1.69.
  upgrades.SetupWeaponUpgradePickItem(2);
  EXPECT_NEAR(gun.flash->transform().localScale().x, 1.69f, 1e-5f);
  upgrades.SetupWeaponUpgradePickItem(9);
  EXPECT_FLOAT_EQ(gun.bulletSize, 1);
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

TEST(BulletTest, AMissEndsAfterItsFlightTimeWhichStandsStillWhileSheIsDown) {
  HeroWorld w;
  w.StartRun();
  auto& pool = w.Bullets(1);
  w.eng.Frames(1);
  auto& from = engine::GameObject::Create("Muzzle");
  from.transform().SetPosition({0, 1, 0});
  // Drone bullets are the same bullets and end the same way.
  for (bool gun : {true, false}) {
    SCOPED_TRACE(gun ? "gun bullet" : "drone bullet");
    // No target is given and nothing stands in the way, so only the flight time can end this
    // bullet. The pool holds one per kind, so the second round relies on the first bullet having
    // come back.
    IBullet* b = pool.SpawnBullet(0.65f, 0, from.transform(), 10, nullptr, 0);
    ASSERT_NE(b, nullptr);
    b->playerBullet = gun;
    // 50 frames of 0.02 s make 1 s of flight. The 4 s she is down do not count, the next 95 frames
    // bring it to 2.9 s, and the last 10 take it past 3 s.
    w.eng.Frames(50, 0.02f);
    w.hero->isLive = false;
    const engine::Vec3 held = b->transform().position();
    w.eng.Frames(200, 0.02f);
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_LT(engine::Vec3::Distance(b->transform().position(), held), 0.5f) << "it stops with her";
    w.hero->isLive = true;
    w.eng.Frames(95, 0.02f);
    EXPECT_TRUE(b->gameObject().activeSelf());
    w.eng.Frames(10, 0.02f);
    EXPECT_FALSE(b->gameObject().activeSelf()) << "back in the pool after 3 s of flight";
  }
}

}  // namespace
}  // namespace hero_test
