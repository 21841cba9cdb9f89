// Drawing a dice board from the prize pools: what each cell may hold, the spacing of bonus moves
// across laps, and pools too short or empty for the rule.
#include <gtest/gtest.h>

#include "events/dice/DicePrizes.h"
#include "tests/data/DataTestSupport.h"

namespace {

// The loop index is written into the values, so a drawn prize tells its place in its pool: coin
// amount 101 is entry 1, equipment id 23 is entry 23, and book amount 12 is entry 11.
DataPrizzInEvent Pools(int coins, int cash, int equipment, int books, int dice) {
  DataPrizzInEvent p;
  for (int i = 0; i < coins; ++i) p.listCoinPrizz.push_back({TYPEPRIZZDICE::COIN, 100 + i});
  for (int i = 0; i < cash; ++i) p.listCashPrizz.push_back({TYPEPRIZZDICE::CASH, 10 + i});
  for (int i = 0; i < equipment; ++i) p.listEquipmentPrizz.push_back({IEquipment_TYPE::GUN, i, 0, 1});
  for (int i = 0; i < books; ++i) p.listDesignBookPrizz.push_back({TYPEPRIZZDICE::DESIGNBOOK, BookType::Gun, 1 + i});
  for (int i = 0; i < dice; ++i) p.listDicePrizz.push_back({TYPEPRIZZDICE::DICE, DICENUMBER::FOUR});
  return p;
}

// Cells start unfilled with ids counted from 1, so id is the index plus one. countTurnDice is the
// board's starting count, which a test picks to begin at a given point of the bonus spacing.
DataTurnCurrent Board(int cells, int countTurnDice) {
  DataTurnCurrent b;
  b.countTurnDice = countTurnDice;
  for (int i = 0; i < cells; ++i) b.dataTurns.push_back(IDataTurn{.id = i + 1});
  return b;
}

// One board goes through 200 draws, because the bonus spacing has to hold across the join between
// two laps and not just inside one.
TEST(DiceDrawTest, EveryLapFollowsTheRule) {
  data_test::Launches l;
  l.Launch();
  const DataPrizzInEvent pools = Pools(5, 3, 30, 18, 3);
  DataTurnCurrent board = Board(24, 0);
  // Distance in cells from the last bonus move. The last cell is skipped and adds nothing: after a
  // bonus at index 20, indexes 21 and 22 raise the count to 3, so index 11 of the next lap is the
  // first that may hold a bonus, at 14.
  int sinceBonus = 0;
  bool sawBonus = false;
  for (int lap = 0; lap < 200; ++lap) {
    board.ResetData(pools);
    for (size_t i = 0; i < board.dataTurns.size(); ++i) {
      const IDataTurn& c = board.dataTurns[i];
      ASSERT_TRUE(c.filled);
      const bool last = i + 1 == board.dataTurns.size();
      ASSERT_EQ(c.typePrizz == TYPEPRIZZDICE::CASH, last) << "only the last cell holds cash";
      if (last) continue;
      const bool early = c.id <= DataTurnCurrent::kEarlyCellId;
      // Coin entries 0 and 1 hold 100 and 101, so an amount below 102 proves the draw stayed in
      // that share. The equipment and book limits below work alike: the first 24 of 30 and the
      // first 12 of 18.
      if (early && c.typePrizz == TYPEPRIZZDICE::COIN) EXPECT_LT(c.coinPrizz.amount, 102) << "the first two coin prizes";
      if (early && c.typePrizz == TYPEPRIZZDICE::EQUIPMENT) EXPECT_LT(c.equipmentPrizz.id, 24);
      if (early && c.typePrizz == TYPEPRIZZDICE::DESIGNBOOK) EXPECT_LE(c.designBookPrizz.amount, 12);
      if (c.typePrizz == TYPEPRIZZDICE::DICE) {
        // The first bonus has no earlier one to measure from, so it is not checked.
        if (sawBonus) EXPECT_GE(sinceBonus, 14) << "lap " << lap << " cell " << i;
        sawBonus = true;
        sinceBonus = 1;
      } else {
        ++sinceBonus;
      }
    }
  }
  // Without a single bonus the spacing check would pass without having compared anything.
  EXPECT_TRUE(sawBonus);
}

TEST(DiceDrawTest, ShortOrEmptyPoolsNeverDrawPastTheirEnd) {
  struct Case {
    const char* name;
    DataPrizzInEvent pools;
    bool lastFilled;
  } cases[] = {
      {"pools shorter than the early shares", Pools(1, 1, 3, 2, 1), true},
      {"no coins, equipment or bonus moves", Pools(0, 2, 0, 4, 0), true},
      {"no cash: the last cell holds nothing", Pools(3, 0, 3, 3, 3), false},
      {"nothing at all", Pools(0, 0, 0, 0, 0), false},
  };
  data_test::Launches l;
  l.Launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The count starts at 14, the smallest gap the lap test accepts.
    DataTurnCurrent board = Board(24, 14);
    for (int lap = 0; lap < 20; ++lap) {
      board.ResetData(c.pools);
      // Written as i + 1 < size so that an empty board cannot wrap the unsigned bound. The last
      // cell is left out because it follows the cash pool alone.
      for (size_t i = 0; i + 1 < board.dataTurns.size(); ++i) {
        const IDataTurn& cell = board.dataTurns[i];
        // With pools this poor a cell may stay unfilled, and its kind then means nothing.
        if (!cell.filled) continue;
        EXPECT_GT(c.pools.PoolSize(cell.typePrizz), 0) << "a kind with an empty pool was drawn";
        EXPECT_NE(cell.typePrizz, TYPEPRIZZDICE::CASH);
      }
      EXPECT_EQ(board.dataTurns.back().filled, c.lastFilled);
    }
  }
}

}  // namespace
