// An enemy's chase: it walks the navigation mesh around obstacles to the heroine, stops within
// its range and attacks (body contact for melee, a bullet for ranged), waits out its pause, and
// stands still while she is down or cannot be reached.
#include <gtest/gtest.h>

#include "battle/enemies/EnemyController.h"
#include "tests/battle/enemies/EnemyTestSupport.h"

namespace enemy_test {
namespace {

TEST(EnemyChaseTest, WalksAroundAWallAndHitsHerByContact) {
  EnemyWorld w;
  // The wall is 8 wide and stands across the straight line from the enemy at z = 9 to the heroine,
  // so only a detour reaches her.
  w.Wall({0, 1, 5}, {8, 2, 1});
  w.Floor();
  EnemyController& e = w.Spawn("Battle/Enemies/Melee0", {0, 0, 9});
  w.StartRun();
  const float health = w.Attr().Health;
  // The first path test comes within seven frames; the walk goes round the wall's end.
  w.eng.Frames(8);
  EXPECT_EQ(e._navMeshPath.status, engine::NavPathStatus::Complete);
  // A straight path has two corners, its start and its end; a third one means a bend.
  EXPECT_GE(e._navMeshPath.corners.size(), 3u) << "the way bends round the wall";
  EXPECT_TRUE(e.agent->hasPath()) << "the crowd walks the path the enemy planned";
  float nearest = 100;
  // The loop stops at the first change of her health, so the check below sees exactly one contact.
  // The 400 frames only bound the wait.
  for (int i = 0; i < 400 && w.Attr().Health == health; ++i) {
    w.eng.Frames(1);
    nearest = std::min(nearest, engine::Vec3::Distance(e.transform().position(), w.hero->transform().position()));
  }
  EXPECT_LT(nearest, 1.5f);
  EXPECT_FLOAT_EQ(w.Attr().Health, health - e.enemyData->Damage) << "one contact, one hit";
}

TEST(EnemyChaseTest, StopsWhileSheIsDownAndGoesOnWhenSheIsBack) {
  EnemyWorld w;
  w.Floor();
  EnemyController& e = w.Spawn("Battle/Enemies/Melee2", {0, 0, 12});
  w.StartRun();
  w.eng.Frames(30);
  // Without a running chase the stop below would prove nothing, so the test ends here if it has
  // not begun.
  ASSERT_TRUE(e.chasing);
  w.hero->isLive = false;
  w.eng.Frames(1);
  EXPECT_FALSE(e.chasing);
  EXPECT_EQ(e.agent->speed, 0);
  // The enemy gets 30 frames to brake before its place is noted; the drift is measured over the 30
  // after that.
  w.eng.Frames(30);
  const engine::Vec3 stopped = e.transform().position();
  w.eng.Frames(30);
  EXPECT_LT(engine::Vec3::Distance(e.transform().position(), stopped), 0.05f) << "it brakes and stands";
  w.hero->isLive = true;
  w.eng.Frames(1);
  EXPECT_TRUE(e.chasing);
  EXPECT_EQ(e.agent->speed, e.enemyData->Speed);
}

TEST(EnemyChaseTest, NoWayToHerKeepsItWhereItIs) {
  EnemyWorld w;
  // A closed box round the enemy.
  w.Wall({0, 1, 7}, {6, 2, 1});
  w.Wall({0, 1, 13}, {6, 2, 1});
  // The side walls run from z = 6.5 to 13.5 and overlap the ends of the other two, so the corners
  // leave no gap.
  w.Wall({-3, 1, 10}, {1, 2, 7});
  w.Wall({3, 1, 10}, {1, 2, 7});
  w.Floor();
  EnemyController& e = w.Spawn("Battle/Enemies/Melee0", {0, 0, 10});
  w.StartRun();
  w.eng.Frames(60);
  // A partial path leads to the nearest point that can be reached. The enemy must not follow it,
  // or it would walk up to the wall.
  EXPECT_EQ(e._navMeshPath.status, engine::NavPathStatus::Partial);
  EXPECT_LT(engine::Vec3::Distance(e.transform().position(), {0, 0, 10}), 0.5f);
  EXPECT_TRUE(e.chasing) << "it keeps testing";
}

TEST(EnemyChaseTest, ARangedEnemyStopsAtItsRangeAndShootsFromItsMuzzle) {
  EnemyWorld w;
  w.Floor();
  EnemyController& e = w.Spawn("Battle/Enemies/Range0", {0, 0, 16});
  w.StartRun();
  EnemyBullet* shot = nullptr;
  // The whole pool is searched after each frame, so the shot is caught within a frame of being
  // fired, while the enemy still stands.
  for (int i = 0; i < 300 && !shot; ++i) {
    w.eng.Frames(1);
    for (const auto& b : w.enemyBullets->Bullets)
      if (b->gameObject().activeSelf()) shot = b.Get();
  }
  ASSERT_NE(shot, nullptr);
  EXPECT_FALSE(e.chasing) << "it stands while it fires";
  EXPECT_LE(engine::Vec3::Distance(e.transform().position(), w.hero->transform().position()),
            e.enemyData->Range + 0.5f);
  EXPECT_FLOAT_EQ(shot->_damage, e.enemyData->Damage);
  const engine::Vec3 toHer = w.hero->transform().position() - shot->transform().position();
  // The height difference is dropped because the bullet flies level from the muzzle. A dot product
  // of 0.95 allows about 18 degrees of error.
  EXPECT_GT(engine::Vec3::Dot(shot->transform().forward(), engine::Vec3{toHer.x, 0, toHer.z}.Normalized()), 0.95f);
  // Her health is read with the bullet already in flight, so the loss below comes after the shot.
  const float health = w.Attr().Health;
  w.eng.Frames(90);
  EXPECT_LT(w.Attr().Health, health) << "the bullet reaches her";
  bool again = false;
  // The bound is the whole pause in frames at 60 a second plus ten to spare, although 90 frames
  // have already gone by.
  for (int i = 0; i < static_cast<int>(e.enemyData->FireRate * 60) + 10 && !again; ++i) {
    w.eng.Frames(1);
    again = e.chasing;
  }
  EXPECT_TRUE(again) << "after its pause it tests its way again";
}

}  // namespace
}  // namespace enemy_test
