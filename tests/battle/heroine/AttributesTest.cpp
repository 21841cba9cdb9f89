// The heroine's combat record: the hit formula with armor and per-mode reductions, death at 1
// health, the percent raisers and healing clamps.
#include <gtest/gtest.h>

#include "battle/heroine/IAttributes.h"
#include "platform/engine/Log.h"

namespace {

// Runs one IAttributes record at a time with no game world: Setup fills it, one of Beaten, the
// raisers or the heals changes it, and its public fields are compared with worked numbers. HitCase
// rows feed the parameterised hit test, while the invulnerable and unknown-mode hits have tests of
// their own. No test shares a record with another, so their order does not matter.
struct HitCase {
  const char* name;
  float damage, armor;
  engine::Vec3 reduce;
  EnemyMode mode;
  float health;
  float healthAfter;
  bool died;
};

class HitFormulaTest : public testing::TestWithParam<HitCase> {};

TEST_P(HitFormulaTest, TakesDamageLessArmorAndReduction) {
  const HitCase& c = GetParam();
  IAttributes a;
  a.Setup(10, 100, c.armor, 0, 1, 0, c.reduce);
  // Setup starts Health at the maximum of 100, so the row's own health has to be written after it.
  a.Health = c.health;
  int calls = 0;
  bool died = false;
  EXPECT_TRUE(a.Beaten(c.mode, c.damage, [&](bool d) { ++calls; died = d; }));
  EXPECT_FLOAT_EQ(a.Health, c.healthAfter);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(died, c.died);
}

// The reduction is a share of the full hit, not of what armor leaves: 50 loses 10 to armor and 20
// % of 50, so 30 lands and 70 is left. A hit never falls below 1, and a result of 1 is already
// death: 2 - 1 = 1 is stored as 0.
INSTANTIATE_TEST_SUITE_P(
    Hits, HitFormulaTest,
    testing::Values(HitCase{"ArmorAndNormalReduction", 50, 10, {20, 0, 0}, EnemyMode::Normal, 100, 70, false},
                    HitCase{"MiniBossUsesY", 50, 0, {0, 50, 0}, EnemyMode::MiniBoss, 100, 75, false},
                    HitCase{"BossUsesZ", 100, 0, {0, 0, 40}, EnemyMode::Boss, 100, 40, false},
                    HitCase{"ArmorAboveHitLeavesOne", 5, 10, {0, 0, 0}, EnemyMode::Normal, 100, 99, false},
                    HitCase{"ZeroDamageStillTakesOne", 0, 0, {0, 0, 0}, EnemyMode::Normal, 100, 99, false},
                    HitCase{"OneLeftCountsAsDeath", 5, 10, {0, 0, 0}, EnemyMode::Normal, 2, 0, true},
                    HitCase{"OverkillEndsAtZero", 500, 0, {0, 0, 0}, EnemyMode::Normal, 100, 0, true}),
    [](const testing::TestParamInfo<HitCase>& i) { return std::string(i.param.name); });

TEST(HitFormulaTest, InvulnerableIgnoresTheHit) {
  IAttributes a;
  a.Setup(10, 100, 0, 0, 1, 0, {});
  a.immortal = true;
  bool called = false;
  EXPECT_FALSE(a.Beaten(EnemyMode::Boss, 80, [&](bool) { called = true; }));
  EXPECT_EQ(a.Health, 100);
  EXPECT_FALSE(called);
}

TEST(HitFormulaTest, UnknownModeIsLoggedAndGetsNoReduction) {
  IAttributes a;
  a.Setup(10, 100, 0, 0, 1, 0, {50, 50, 50});
  engine::LogCapture capture;
  // 7 matches no known mode, so the full 30 lands although each reduction is 50. The callback is
  // empty here, so Beaten has to cope with none.
  EXPECT_TRUE(a.Beaten(static_cast<EnemyMode>(7), 30, {}));
  EXPECT_EQ(a.Health, 70);
  EXPECT_TRUE(capture.Contains("SOMETHING'S WRONG"));
}

// Each raise works on the current value: 100 becomes 150, then 165 rather than 160. Raising the
// maximum to 300 leaves Health at 200.
TEST(RaiserTest, DamageAndMaxHealthCompound) {
  IAttributes a;
  a.Setup(100, 200, 0, 0, 1, 0, {});
  a.IncreaseDamageInPercentage(10);
  EXPECT_FLOAT_EQ(a.Damage, 110);
  a.Setup(100, 200, 0, 0, 1, 0, {});
  a.IncreaseDamageInPercentage(50);
  a.IncreaseDamageInPercentage(10);
  EXPECT_FLOAT_EQ(a.Damage, 165);
  a.IncreaseMaxHealthInPercentage(50);
  EXPECT_FLOAT_EQ(a.MaxHealth, 300);
  EXPECT_FLOAT_EQ(a.Health, 200);
}

// The cap is applied on each raise, per component: 58 + 5 stops at 60, and a raise of 0 still
// pulls 70 down to 60.
TEST(RaiserTest, ReductionsAreCappedAtSixtyOnlyByTheRaiser) {
  struct Case {
    engine::Vec3 start;
    int raise;
    engine::Vec3 expected;
  };
  const Case cases[] = {
      {{58, 0, 30}, 5, {60, 5, 35}},
      {{70, 70, 70}, 0, {60, 60, 60}},
      {{10, 20, 30}, 25, {35, 45, 55}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raise);
    IAttributes a;
    a.Setup(1, 1, 0, 0, 1, 0, c.start);
    EXPECT_EQ(a.reduceBeatenPercent, c.start);  // the set-up applies no cap
    a.ReduceBeatenDamageInPercentage(c.raise);
    EXPECT_EQ(a.reduceBeatenPercent, c.expected);
  }
}

// The percentage is of the maximum, so 30 % gives 30 points at 50 health, not 15.
TEST(RaiserTest, HealingClampsToTheMaximum) {
  IAttributes a;
  a.Setup(1, 100, 0, 0, 1, 0, {});
  a.Health = 50;
  a.HealingByPercent(30);
  EXPECT_FLOAT_EQ(a.Health, 80);
  a.HealingByPercent(30);
  EXPECT_FLOAT_EQ(a.Health, 100);
  a.Health = 95;
  a.Healing(20);
  EXPECT_FLOAT_EQ(a.Health, 100);
}

}  // namespace
