// Target scans: the nearest enemy she can see is the gun's target, the second nearest the
// drones'; walls, undetectable enemies and enemies out of range are never targets.
#include <gtest/gtest.h>

#include <vector>

#include "tests/battle/heroine/HeroTestSupport.h"

namespace hero_test {
namespace {

// Places enemies and walls around the heroine, runs a scan and reads the targets it leaves in
// fovPlayer. Scan runs one frame and then calls FindTargets itself, because the regular loop does
// not scan before the run starts; the last test covers that loop instead.
struct ScanWorld : HeroWorld {
  PlayerFiewOfView& Fov() { return *hero->fovPlayer; }
  void Scan() {
    eng.Frames(1);
    Fov().FindTargets();
  }
};

TEST(TargetingTest, NearestVisibleFirstAndTheSecondForTheDrones) {
  ScanWorld w;
  // The farther enemy is created first, so the order of creation cannot pass for the order of
  // distance.
  EnemyController& far = w.Enemy({0, 0, 7});
  EnemyController& near = w.Enemy({3, 0, 0});
  w.Scan();
  ASSERT_TRUE(w.Fov().enemyDetected);
  EXPECT_TRUE(w.Fov().droneDetected);
  ASSERT_EQ(w.Fov().visibleTargets.size(), 2u);
  EXPECT_EQ(w.Fov().currentTarget.Get(), &near.gameObject());
  EXPECT_EQ(w.Fov().droneTarget.Get(), &far.gameObject());
  EXPECT_NEAR(w.Fov().distantToTarget, 3, 1e-4f);
}

TEST(TargetingTest, OneEnemyIsEveryonesTarget) {
  ScanWorld w;
  EnemyController& only = w.Enemy({-4, 0, 2});
  w.Scan();
  EXPECT_EQ(w.Fov().currentTarget.Get(), &only.gameObject());
  EXPECT_EQ(w.Fov().droneTarget.Get(), &only.gameObject());
}

TEST(TargetingTest, WallsUndetectableAndDistantEnemiesAreNoTargets) {
  ScanWorld w;
  EnemyController& behindWall = w.Enemy({0, 0, 4});
  w.Wall({0, 1, 2}, {3, 2, 0.5f});
  EnemyController& spawning = w.Enemy({2, 0, 0});
  spawning.isCanPlayerDetect = false;
  w.Enemy({0, 0, -15});  // outside the scan capsule
  // The farthest of the enemies within range, at 6 against 4 and 2, so it becomes the target only
  // if the nearer two are ruled out.
  EnemyController& visible = w.Enemy({-6, 0, 0});
  w.Scan();
  ASSERT_EQ(w.Fov().visibleTargets.size(), 1u);
  EXPECT_EQ(w.Fov().currentTarget.Get(), &visible.gameObject());
  (void)behindWall;
}

TEST(TargetingTest, NothingInViewClearsTheTargetButKeepsTheDrones) {
  ScanWorld w;
  EnemyController& e = w.Enemy({0, 0, 3});
  w.Scan();
  ASSERT_TRUE(w.Fov().enemyDetected);
  e.gameObject().SetActive(false);
  w.Scan();
  EXPECT_FALSE(w.Fov().enemyDetected);
  EXPECT_FALSE(w.Fov().droneDetected);
  EXPECT_FALSE(w.Fov().currentTarget);
  // The old drone target stays set, so droneDetected has to be read along with it.
  EXPECT_EQ(w.Fov().droneTarget.Get(), &e.gameObject());
}

TEST(TargetingTest, TheLoopScansEverySixthFrameOnlyWhileLive) {
  ScanWorld w;
  w.Enemy({0, 0, 3});
  // Two full rounds of six frames, enough for a scan if one were running.
  w.eng.Frames(12);
  EXPECT_FALSE(w.Fov().enemyDetected);  // not live before the start
  w.StartRun();
  w.eng.Frames(6);
  EXPECT_TRUE(w.Fov().enemyDetected);
}

}  // namespace
}  // namespace hero_test
