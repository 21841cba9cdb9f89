// The dice board reached from Home: rolls, moves cell by cell, payouts, bonus moves, laps, the
// video roll and its limits, and what a visit cut off mid-move leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "events/dice/ManagerPrizzClaimed.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/events/dice/DiceTestSupport.h"

namespace {

using dice_test::DiceWorld;
using dice_test::kControls;
namespace Prefs = engine::PlayerPrefs;

std::string Control(const char* name) { return std::string(kControls) + "/" + name; }
// A missing object counts as not shown, and so does an active one under an inactive parent.
bool Shown(const std::string& path) {
  engine::GameObject* go = engine::GameObject::Find(path);
  return go && go->activeInHierarchy();
}

TEST(DiceBoardTest, ARollStopsOnItsCellAndPaysOnlyThatCell) {
  // landed is from + face, held at the last cell: -1 + 1 gives 0 and 3 + 6 gives 9, while 20 + 6
  // would be 26 and stops at 23.
  struct Case {
    const char* name;
    int from, face;
    int landed;      // the cell that pays
    bool lapEnds;
  } cases[] = {
      {"from before the first cell, a 1 stops on cell 0", -1, 1, 0, false},
      {"a 6 from cell 3 passes five cells", 3, 6, 9, false},
      {"from cell 20 a 6 stops on the last cell and ends the lap", 20, 6, 23, true},
      {"exactly onto the last cell", 17, 6, 23, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DiceWorld w;
    // The position is stored while Home is launched, before Enter builds the board that reads it.
    w.LaunchHome([&] { Prefs::SetInt(ManagerPrizzDice::CurrentPosDiceKey, c.from); });
    w.Enter();
    // On the known board an ordinary cell pays 1000 coins plus its index and the last cell pays 50
    // + 23 = 73 cash, so the amount paid tells which cell paid.
    w.KnownBoard();
    w.Data().DiceCoin.SetValue(1);
    const int coins = w.Coins(), cash = w.Cash();
    w.Roll(c.face);
    EXPECT_EQ(w.DiceCoins(), 0) << "the roll took its coin";
    // Long enough for the die to settle and the walk to begin, but not for the walk to end.
    w.Seconds(1.1f);
    EXPECT_EQ(w.Pos(), c.landed) << "stored before she walks";
    EXPECT_FALSE(Shown("EventDice/Canvas/TopBar/Home")) << "no way home while she walks";
    ASSERT_TRUE(w.RunUntil([&] { return !w.Board().move; }, 10));
    if (c.lapEnds) {
      EXPECT_EQ(w.Cash() - cash, 50 + c.landed);
      EXPECT_EQ(w.Coins(), coins) << "cells passed on the way pay nothing";
      EXPECT_EQ(w.Pos(), -1) << "at once";
    } else {
      EXPECT_EQ(w.Coins() - coins, 1000 + c.landed);
      EXPECT_EQ(w.Cash(), cash);
      EXPECT_EQ(w.Pos(), c.landed);
    }
    w.Settle();
    EXPECT_TRUE(Shown("EventDice/Canvas/TopBar/Home"));
    EXPECT_TRUE(Shown(Control("Roll")));
  }
}

TEST(DiceBoardTest, TheLastCellPaysCashAndTwoSecondsLaterANewBoardStands) {
  DiceWorld w;
  w.LaunchHome([] { Prefs::SetInt(ManagerPrizzDice::CurrentPosDiceKey, 22); });
  w.Enter();
  w.KnownBoard();
  // Two coins, so that one is left after the roll. The refused start below is then due to the
  // pause and not to an empty purse.
  w.Data().DiceCoin.SetValue(2);
  w.Roll(3);
  w.Seconds(1.1f);
  ASSERT_TRUE(w.RunUntil([&] { return !w.Board().move; }, 10));
  EXPECT_EQ(w.Pos(), -1);
  ManagerPrizzClaimed& row = *w.Board().managerPrizzClaimed;
  ASSERT_EQ(row.idataHandle.size(), 1u);
  EXPECT_FALSE(w.Idle()) << "no roll during the pause";
  w.Board().OnClickedStart();
  EXPECT_EQ(w.DiceCoins(), 1);
  // The waits of 1.5 and 0.6 seconds fall on either side of the two-second pause.
  w.Seconds(1.5f);
  EXPECT_EQ(w.Cells().dataTurns.back().cashPrizz.amount, 73) << "not yet redrawn";
  w.Seconds(0.6f);
  EXPECT_TRUE(w.Idle());
  const std::vector<IDataTurn>& cells = w.Cells().dataTurns;
  EXPECT_EQ(cells.back().typePrizz, TYPEPRIZZDICE::CASH);
  EXPECT_NE(cells.back().cashPrizz.amount, 73) << "the pools hold no such amount";
  int drawn = 0;
  // Counts cells that cannot come from the known board, where the last cell is the one that is not
  // a coin prize of 1000 or more. More than one such cell means the board was drawn anew.
  for (const IDataTurn& c : cells) drawn += c.typePrizz != TYPEPRIZZDICE::COIN || c.coinPrizz.amount < 1000;
  EXPECT_GT(drawn, 1) << "a freshly drawn board";
  // The prize won keeps what it was, also when the row is drawn again over the new board.
  EXPECT_EQ(row.idataHandle[0].cashPrizz.amount, 73);
  // Drawing the row again would show the new board's amount if it looked up the cell instead of
  // keeping its own copy of the prize.
  row.SetFull();
  EXPECT_EQ(row.listItemClaimed[0]->txtAmount->text, "73");
  const engine::Vec2 start = w.Board().playerStartPos->anchoredPosition;
  const engine::Vec2 at = w.Board().playerMovement->Rect()->anchoredPosition;
  EXPECT_EQ(at.x, start.x);
  EXPECT_EQ(at.y, start.y) << "she stands before cell 0";
}

TEST(DiceBoardTest, ABonusCellShowsItsMoveThenMovesOnForFree) {
  DiceWorld w;
  w.LaunchAndEnter();
  // Cell 2 becomes a bonus cell, and a 3 from before the first cell stops on it: -1 + 3 = 2.
  w.KnownBoard({2});
  w.Data().DiceCoin.SetValue(1);
  const int coins = w.Coins();
  w.Roll(3);
  ASSERT_TRUE(w.RunUntil([&] { return Shown("EventDice/Canvas/Bonus"); }, 10));
  // The bonus is four cells, so the free move should end on 2 + 4 = 6, which pays 1006.
  EXPECT_EQ(w.Board().txtAmountDice->text, " 4");
  EXPECT_EQ(w.Coins(), coins) << "the bonus cell pays nothing itself";
  EXPECT_FALSE(Shown("EventDice/Canvas/TopBar/Home"));
  // A tap on the video roll while the bonus is shown must not start a roll of its own.
  w.Tap(Control("Video"));
  // 0.9 and then 0.2 seconds bracket the one second for which the bonus is shown.
  w.Seconds(0.9f);
  EXPECT_TRUE(Shown("EventDice/Canvas/Bonus")) << "for a second";
  w.Seconds(0.2f);
  EXPECT_FALSE(Shown("EventDice/Canvas/Bonus"));
  EXPECT_EQ(w.Pos(), 2) << "the bonus move starts a second later";
  w.Seconds(1.0f);
  // As with a paid roll, the destination is stored when the move starts, so it can be read before
  // she arrives.
  EXPECT_EQ(w.Pos(), 6);
  w.Settle();
  EXPECT_EQ(w.Coins() - coins, 1006) << "only where the bonus move ends";
  EXPECT_EQ(w.DiceCoins(), 0) << "the bonus move cost nothing";
  ManagerPrizzClaimed& row = *w.Board().managerPrizzClaimed;
  ASSERT_EQ(row.idataHandle.size(), 1u) << "the bonus cell is not a prize won";
  EXPECT_EQ(row.idataHandle[0].coinPrizz.amount, 1006);
}

TEST(DiceBoardTest, NothingStartsWhileARollOrMoveIsUnderWay) {
  DiceWorld w;
  w.LaunchAndEnter();
  w.KnownBoard();
  // With coins to spare and videos counting as watched, a refused roll can only be due to the one
  // already under way.
  w.Data().DiceCoin.SetValue(3);
  DiceWorld::Videos(true);
  const int coins = w.Coins();
  w.Tap(Control("Roll"));
  // The face is set by hand after the roll has started, so a second start that drew again would be
  // likely to change it.
  w.Board().dice = 2;
  // While the die spins: no second roll and no video roll redraws it.
  w.Board().OnClickedStart();
  w.Tap(Control("Video"));
  EXPECT_EQ(w.DiceCoins(), 2);
  EXPECT_EQ(w.Board().dice, 2);
  w.Tap(Control("Stop"));
  w.Seconds(1.3f);
  ASSERT_TRUE(w.Board().move);
  // While she walks: the same.
  w.Board().OnClickedStart();
  w.Tap(Control("Video"));
  EXPECT_EQ(w.DiceCoins(), 2);
  w.Settle();
  EXPECT_EQ(w.Pos(), 1);
  EXPECT_EQ(w.Coins() - coins, 1001) << "the destination paid";
  EXPECT_EQ(w.VideoTimer().showed_count(), 0) << "no video was used up";
}

TEST(DiceBoardTest, WithoutDiceCoinsTheRollOpensTheShop) {
  DiceWorld w;
  w.LaunchAndEnter();
  w.Data().DiceCoin.SetValue(0);
  w.Tap(Control("Roll"));
  EXPECT_TRUE(Shown("EventDice/Canvas/Shop"));
  EXPECT_TRUE(w.Idle());
  // The refused roll leaves her before the first cell.
  EXPECT_EQ(w.Pos(), -1);
}

TEST(DiceBoardTest, AVisitCutOffMidMoveFindsHerOnTheDestinationAndTheBoardAtRest) {
  DiceWorld w;
  w.LaunchAndEnter();
  w.KnownBoard();
  w.Data().DiceCoin.SetValue(2);
  const int coins = w.Coins();
  w.Roll(5);
  // The destination is stored at the start of the walk and the prize is paid at its end, so a cut
  // in between keeps the move and loses the payment.
  w.Seconds(1.6f);  // a step or so into the move
  ASSERT_TRUE(w.Board().move);
  w.eng->RunFrames(1);  // the frame's writes reach the store; then the app dies without quitting
  // Launching again on the same world starts the game from what was stored.
  w.LaunchAndEnter();
  EXPECT_EQ(w.Pos(), 4);
  EXPECT_EQ(w.Coins(), coins) << "the destination's prize was not paid";
  EXPECT_TRUE(w.Idle());
  const engine::Vec2 at = w.Board().playerMovement->Rect()->anchoredPosition;
  const engine::Vec2 cell = w.Board().listItem[4]->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition;
  EXPECT_EQ(at.x, cell.x);
  EXPECT_EQ(at.y, cell.y);
  // The relaunched board has its own cells, so the known prizes are laid out again before the
  // payout is measured. From cell 4 a 2 leads to 6.
  w.KnownBoard();
  const int before = w.Coins();
  w.Roll(2);
  w.Settle();
  EXPECT_EQ(w.Pos(), 6);
  EXPECT_EQ(w.Coins() - before, 1006);
}

TEST(DiceBoardTest, AStoredPositionOnOrPastTheLastCellReadsAsTheEndOfALap) {
  // 23 is the last cell itself and 40 lies beyond the board. Both must read as -1, so that a 1
  // then stops on cell 0.
  for (int stored : {23, 40}) {
    SCOPED_TRACE(stored);
    DiceWorld w;
    w.LaunchHome([&] { Prefs::SetInt(ManagerPrizzDice::CurrentPosDiceKey, stored); });
    w.Enter();
    EXPECT_EQ(w.Pos(), -1);
    w.KnownBoard();
    w.Data().DiceCoin.SetValue(1);
    const int coins = w.Coins();
    w.Roll(1);
    w.Settle();
    EXPECT_EQ(w.Pos(), 0);
    EXPECT_EQ(w.Coins() - coins, 1000);
  }
}

TEST(DiceBoardTest, AWatchedVideoRollsForFreeAndCountsAgainstTheDay) {
  DiceWorld w;
  w.LaunchAndEnter();
  w.KnownBoard();
  AdTimer& timer = w.VideoTimer();
  // Both limits are set to 2, so the test does not depend on which of them applies.
  timer.max_time_per_day = 2;
  timer.max_time_with_removal = 2;
  timer.time_to_next = 300;
  // The timer was changed behind the board's back, so its labels are refreshed by hand.
  w.Board().UpdateUIAdsRollingDice();
  EXPECT_EQ(w.Board().txtTimeLeft->text, "Today: 2 times");
  // With no coins of her own, a roll can only come from the video.
  w.Data().DiceCoin.SetValue(0);

  DiceWorld::Videos(false);
  w.Tap(Control("Video"));
  w.Seconds(1);
  EXPECT_TRUE(w.Idle()) << "a video not earned changes nothing";
  EXPECT_EQ(timer.showed_count(), 0);

  DiceWorld::Videos(true);
  w.Tap(Control("Video"));
  w.Frames(2);
  EXPECT_TRUE(w.Board().IsRolling()) << "the video's coin went into a roll at once";
  EXPECT_EQ(w.DiceCoins(), 0);
  EXPECT_EQ(timer.showed_count(), 1);
  EXPECT_EQ(w.Board().txtTimeLeft->text, "Today: 1 times");
  EXPECT_TRUE(Shown(Control("Video/Cover"))) << "cooling down";
  // The 300 seconds set as time_to_next are shown as minutes and seconds.
  EXPECT_EQ(w.Board().txtTimer->text, "05:00");
  w.Tap(Control("Stop"));
  w.Settle();

  // Ends the cooldown at once. The second that follows gives the board time to notice.
  timer.set_time_left(0);
  w.Seconds(1.1f);
  EXPECT_FALSE(Shown(Control("Video/Cover"))) << "ready again";
  w.Tap(Control("Video"));
  w.Frames(2);
  EXPECT_EQ(timer.showed_count(), 2);
  w.Tap(Control("Stop"));
  w.Settle();
  timer.set_time_left(0);
  w.Seconds(1.1f);
  EXPECT_TRUE(Shown(Control("Video/Cover"))) << "the day's last view was used: dimmed";
  // No countdown is shown here, since waiting for the cooldown would not bring another view today.
  EXPECT_FALSE(Shown(Control("Video/Cover/Timer")));
  // Videos still count as watched and the cooldown is over, so it is the daily limit that refuses
  // this tap.
  w.Tap(Control("Video"));
  w.Frames(2);
  EXPECT_TRUE(w.Idle());
  EXPECT_EQ(timer.showed_count(), 2);
  EXPECT_EQ(w.Board().txtTimeLeft->text, "Today: 0 times");
}

}  // namespace
