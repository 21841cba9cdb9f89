// The dice board for tests: a returning player walks from Home to the board through its button,
// and the board's cells can be given known prizes, so a payout names the cell that paid it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "data/DataManager.h"
#include "data/FreeAdsTimer.h"
#include "data/GlobalConfig.h"
#include "events/dice/DiceEventStore.h"
#include "events/dice/ManagerPrizzDice.h"
#include "events/dice/UIDiceManager.h"
#include "tests/events/EventsHubSupport.h"

namespace dice_test {

constexpr const char* kControls = "EventDice/Canvas/Controls";

class DiceWorld : public events_test::HubWorld {
 public:
  // From the hub through its dice button, until the board takes input.
  void Enter() {
    Tap("Home/Canvas/Pages/Battle/Column/Dice");
    ASSERT_TRUE(ArriveIn("EventDice")) << "in " << home_test::ActiveScene();
  }
  void LaunchAndEnter() {
    LaunchHome();
    Enter();
  }

  ManagerPrizzDice& Board() { return *ManagerPrizzDice::Instance(); }
  DataTurnCurrent& Cells() { return DiceEventStore::Instance()->dataDiceCurrent; }
  DataManager& Data() { return *DataManager::Instance(); }
  int Coins() { return Data().Coin.GetValue(); }
  int Cash() { return Data().Cash.GetValue(); }
  int DiceCoins() { return Data().DiceCoin.GetValue(); }
  int Pos() { return Board().CurrentPosDice(); }

  // Cell i pays 1000 + i coins, the last cell 50 + its index in cash; `bonus` cells move on by 4.
  void KnownBoard(std::initializer_list<int> bonus = {}) {
    DataTurnCurrent& board = Cells();
    const int last = static_cast<int>(board.dataTurns.size()) - 1;
    for (int i = 0; i <= last; ++i) {
      IDataTurn& c = board.dataTurns[i];
      c.filled = true;
      c.typePrizz = i == last ? TYPEPRIZZDICE::CASH : TYPEPRIZZDICE::COIN;
      c.coinPrizz.amount = 1000 + i;
      c.cashPrizz.amount = 50 + i;
    }
    for (int i : bonus) {
      board.dataTurns[i].typePrizz = TYPEPRIZZDICE::DICE;
      board.dataTurns[i].dicePrizz.diceNumber = DICENUMBER::FOUR;
    }
    Board().SetupEvent();
  }

  // A roll whose die shows `face`: the roll button, the face, the stop button.
  void Roll(int face) {
    Tap(std::string(kControls) + "/Roll");
    Board().dice = face;
    Tap(std::string(kControls) + "/Stop");
  }
  bool Idle() { return Board().IsIdle(); }
  // Until the board is at rest again (a move, a bonus move, a lap's pause).
  void Settle() { ASSERT_TRUE(RunUntil([this] { return Idle(); }, 30)); }
  AdTimer& VideoTimer() { return *FreeAdsTimer::Instance()->rolling_dice; }
};

}  // namespace dice_test
