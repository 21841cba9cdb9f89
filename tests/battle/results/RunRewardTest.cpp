// The end-of-run reward formulas: the win's coins with the run's coin bonus, the loss's share of
// the rooms reached, and a level without rooms, whose share is a defined number.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/results/RunReward.h"

namespace {

// Checks the reward formulas as plain calculations, without a level or a popup. Reward builds the
// remote configuration from the numbers that matter, and table rows feed it to the win and loss
// functions. For a loss, LoseProgress is worked out first and its share is passed on to coins,
// experience and books. Fractions are cut off, not rounded.
EndLevelRewardRemoteConfig Reward(int exp, int multiple, int books = 0) {
  EndLevelRewardRemoteConfig r;
  r.exp = exp;
  r.exp_multiple = multiple;
  r.book_design = books;
  return r;
}

struct WinCase {
  const char* name;
  int e, multiple, f, p;
  int coins;
};

class WinCoinTest : public testing::TestWithParam<WinCase> {};

TEST_P(WinCoinTest, BaseTimesTheCoinBonusTruncated) {
  const WinCase& c = GetParam();
  EXPECT_EQ(RunReward::WinCoin(c.e, Reward(0, c.multiple), c.f, c.p), c.coins);
}

// Row by row: 1000 + 5 x 3 = 1015; 1000 x 1.05 = 1050; (10 + 5 x 1) x 1.07 = 16.05, cut to 16; 20
// x 4 = 80.
INSTANTIATE_TEST_SUITE_P(
    Formula, WinCoinTest,
    testing::Values(WinCase{"NoBonus", 1000, 5, 3, 0, 1015}, WinCase{"FivePercentOfAThousand", 1000, 0, 0, 5, 1050},
                    WinCase{"SevenPercentOfFifteenTruncated", 10, 5, 1, 7, 16},
                    WinCase{"TheMultiplierIsTheExperienceOne", 0, 20, 4, 0, 80}),
    [](const testing::TestParamInfo<WinCase>& i) { return std::string(i.param.name); });

struct LoseCase {
  const char* name;
  int room, rooms;
  int e, multiple, f, p, books;
  int coins, exp, bookCount;
};

class LoseRewardTest : public testing::TestWithParam<LoseCase> {};

TEST_P(LoseRewardTest, TheShareOfTheRoomsReached) {
  const LoseCase& c = GetParam();
  const float progress = RunReward::LoseProgress(c.room, c.rooms);
  // Checked before use, since 0 rooms of 0 could give NaN, which has no defined value as an int.
  ASSERT_FALSE(std::isnan(progress));
  const EndLevelRewardRemoteConfig r = Reward(20, c.multiple, c.books);
  EXPECT_EQ(RunReward::LoseCoin(c.e, r, c.f, c.p, progress), c.coins);
  EXPECT_EQ(RunReward::LoseExp(r, c.f, progress), c.exp);
  EXPECT_EQ(RunReward::LoseBooks(r, progress), c.bookCount);
}

// First row: half of 96 + 5 is 50.5, cut to 50. Second row: half of 3 is cut to 1 before the 50
// percent bonus, so 1.5 gives 1; cutting only at the end would give 2.
INSTANTIATE_TEST_SUITE_P(
    Formula, LoseRewardTest,
    testing::Values(LoseCase{"HalfOfAHundredAndOneTruncated", 2, 4, 96, 5, 1, 0, 3, 50, 12, 1},
                    LoseCase{"TruncatedBeforeTheBonus", 1, 2, 3, 0, 0, 50, 0, 1, 10, 0},
                    LoseCase{"DeathInTheFirstRoomPaysNothing", 0, 3, 1000, 5, 2, 20, 4, 0, 0, 0},
                    LoseCase{"NoRoomsIsNoShare", 0, 0, 1000, 5, 2, 0, 4, 0, 0, 0}),
    [](const testing::TestParamInfo<LoseCase>& i) { return std::string(i.param.name); });

// 20 + 5 x 13 = 85.
TEST(WinExpTest, BasePlusMultipleTimesTheFormula) {
  EXPECT_EQ(RunReward::WinExp(Reward(20, 5), 13), 85);
}

}  // namespace
