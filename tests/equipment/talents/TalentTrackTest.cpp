// The talent track's rules: order numbers across row ends, the clamped stored place, "no next
// slot" after the last one, and the table check at load.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "equipment/talents/TalentTrack.h"
#include "platform/engine/Log.h"

namespace {

// One stored place in a table of a given number of rows. An empty next means that the track is
// done, and clamped is the valid place the stored one is read as.
struct NextCase {
  const char* name;
  TalentSlot stored;
  int rows;
  std::optional<TalentSlot> next;
  TalentSlot clamped;
};

class NextSlotTest : public testing::TestWithParam<NextCase> {};

// Both functions get the same raw place, so the next slot has to be right for unclamped input too.
TEST_P(NextSlotTest, FollowsTheOrderNumberAndEndsAfterTheLastSlot) {
  const NextCase& c = GetParam();
  EXPECT_EQ(TalentTrack::NextSlot(c.stored, c.rows), c.next);
  EXPECT_EQ(TalentTrack::Clamp(c.stored, c.rows), c.clamped);
}

// A slot's order number is (level - 1) * 4 + rank, held between 0 and rows * 4. So (1, 5) is 5 and
// reads as (2, 1), with (2, 2) next; (2, 0) is 4, the end of row 1; (-1, 3) is -5 and becomes 0.
// For the huge level the product does not fit in an int, so it has to be limited or widened first.
INSTANTIATE_TEST_SUITE_P(
    Track, NextSlotTest,
    testing::Values(NextCase{"NothingUpgradedStartsAtTheFirstSlot", {0, 0}, 3, TalentSlot{1, 1}, {0, 0}},
                    NextCase{"WithinARow", {1, 1}, 3, TalentSlot{1, 2}, {1, 1}},
                    NextCase{"AfterARowEndTheNextRowStarts", {1, 4}, 3, TalentSlot{2, 1}, {1, 4}},
                    NextCase{"MiddleRow", {2, 3}, 3, TalentSlot{2, 4}, {2, 3}},
                    NextCase{"LastSlotOfTheTableHasNoNext", {3, 4}, 3, std::nullopt, {3, 4}},
                    NextCase{"StoredLevelAboveTheTableReadsAsTheLastSlot", {7, 2}, 3, std::nullopt, {3, 4}},
                    NextCase{"HugeStoredLevelDoesNotOverflow", {2147483647, 4}, 3, std::nullopt, {3, 4}},
                    NextCase{"RankZeroIsTheLastSlotOfTheRowBelow", {2, 0}, 3, TalentSlot{2, 1}, {1, 4}},
                    NextCase{"RankPastFourCarriesIntoTheNextRow", {1, 5}, 3, TalentSlot{2, 2}, {2, 1}},
                    NextCase{"NegativeReadsAsNothingUpgraded", {-1, 3}, 3, TalentSlot{1, 1}, {0, 0}},
                    NextCase{"LevelZeroWithARankIsNothingUpgraded", {0, 3}, 3, TalentSlot{1, 1}, {0, 0}},
                    NextCase{"EmptyTableHasNoSlotAtAll", {0, 0}, 0, std::nullopt, {0, 0}},
                    NextCase{"EmptyTableClampsAnyPlaceToNothing", {2, 2}, 0, std::nullopt, {0, 0}}),
    [](const testing::TestParamInfo<NextCase>& i) { return std::string(i.param.name); });

// Stored (2, 1) has order number 5: slots up to 5 are upgraded and 6, which is (2, 2), is next.
TEST(TalentOrderTest, ASlotIsUpgradedUpToTheStoredPlaceAndNextRightAfterIt) {
  const TalentSlot stored{2, 1};
  EXPECT_TRUE(TalentTrack::IsUpgraded({1, 4}, stored));
  EXPECT_TRUE(TalentTrack::IsUpgraded({2, 1}, stored));
  EXPECT_FALSE(TalentTrack::IsUpgraded({2, 2}, stored));
  EXPECT_TRUE(TalentTrack::IsNext({2, 2}, stored, 3));
  EXPECT_FALSE(TalentTrack::IsNext({2, 3}, stored, 3));
  EXPECT_FALSE(TalentTrack::IsNext({3, 1}, stored, 3));
  EXPECT_TRUE(TalentTrack::IsNext({1, 1}, {0, 0}, 3));
  // No slot past the table is ever next, even the one the order number would give.
  EXPECT_FALSE(TalentTrack::IsNext({4, 1}, {3, 4}, 3));
}

// The attack value serves as a mark by which a row can be recognised after the check.
TalentLevelModel Row(int abilities, int atk = 1) {
  TalentLevelModel row;
  for (int i = 0; i < abilities; ++i) row.abilities.push_back({atk, 10, 100});
  row.rewardAdsRequire = 1;
  return row;
}

// Rows are kept up to the first incomplete one, even if later rows are complete, so levels keep
// their numbers: {4, 3, 4} keeps one row, not two.
TEST(TalentTableTest, ARowWithoutExactlyFourAbilitiesEndsTheTrackBeforeIt) {
  const struct {
    const char* name;
    std::vector<int> abilities;
    std::size_t kept;
  } cases[] = {
      {"all rows complete", {4, 4, 4}, 3},
      {"a short row in the middle", {4, 3, 4}, 1},
      {"a long row", {4, 4, 5}, 2},
      {"a first row without abilities", {0, 4}, 0},
      {"no rows", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TalentLevelModel> rows;
    // Rows are marked 1, 2, 3 in order, which lets the check below show that the kept ones are the
    // first ones, unchanged.
    for (int n : c.abilities) rows.push_back(Row(n, static_cast<int>(rows.size()) + 1));
    engine::LogCapture log;
    const std::vector<TalentLevelModel> kept = TalentTrack::Validated(rows, "data/TalentTable.json");
    ASSERT_EQ(kept.size(), c.kept);
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].abilities[0].Atk, static_cast<int>(i) + 1);
    // The source is named in the log just when rows were dropped; an empty table drops none and
    // stays silent.
    EXPECT_EQ(log.Contains("data/TalentTable.json"), c.kept < c.abilities.size());
    if (c.kept < c.abilities.size()) {
      // The row number in the message counts from 0, so it equals the number of rows kept.
      EXPECT_TRUE(log.Contains("row " + std::to_string(c.kept))) << log.Text();
    }
  }
}

}  // namespace
