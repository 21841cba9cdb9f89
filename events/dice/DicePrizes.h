// The dice board's prizes: the pools the editor fills, one cell's content, and the board of the
// current lap with its rule for drawing a new one. A cell holds its own copy of the prize it was
// given, so a prize handed on (to the row of prizes won) stays what it was when the board is redrawn.
#pragma once

#include <vector>

#include "equipment/EquipmentTypes.h"
#include "platform/prefs/RecordJson.h"

enum class TYPEPRIZZDICE { DESIGNBOOK = 0, COIN = 1, EQUIPMENT = 2, DICE = 3, CASH = 4 };
enum class DICENUMBER { ONE = 1, TWO = 2, THREE = 3, FOUR = 4, FIVE = 5, SIX = 6 };

struct IPrizzCoin {
  TYPEPRIZZDICE typePrizz = TYPEPRIZZDICE::COIN;
  int amount = 0;
  static void Describe(engine::RecordFields<IPrizzCoin>& f) {
    f.Field("typePrizz", &IPrizzCoin::typePrizz).Field("amount", &IPrizzCoin::amount);
  }
};

struct IPrizzCash {
  TYPEPRIZZDICE typePrizz = TYPEPRIZZDICE::CASH;
  int amount = 0;
  static void Describe(engine::RecordFields<IPrizzCash>& f) {
    f.Field("typePrizz", &IPrizzCash::typePrizz).Field("amount", &IPrizzCash::amount);
  }
};

struct IPrizzDice {
  TYPEPRIZZDICE typePrizz = TYPEPRIZZDICE::DICE;
  DICENUMBER diceNumber = DICENUMBER::THREE;  // the length of the bonus move
  static void Describe(engine::RecordFields<IPrizzDice>& f) {
    f.Field("typePrizz", &IPrizzDice::typePrizz).Field("diceNumber", &IPrizzDice::diceNumber);
  }
};

struct IPrizzEquipment {
  IEquipment_TYPE typeEquipment = IEquipment_TYPE::GUN;
  int id = 0;      // the definition within its kind
  int rank = 0;    // counted from 0 (C)
  int amount = 1;  // copies
  static void Describe(engine::RecordFields<IPrizzEquipment>& f) {
    f.Field("typeEquipment", &IPrizzEquipment::typeEquipment)
        .Field("id", &IPrizzEquipment::id)
        .Field("rank", &IPrizzEquipment::rank)
        .Field("amount", &IPrizzEquipment::amount);
  }
};

struct IPrizzDesignBook {
  TYPEPRIZZDICE typePrizz = TYPEPRIZZDICE::DESIGNBOOK;
  BookType bookType = BookType::Gun;
  int amount = 0;
  static void Describe(engine::RecordFields<IPrizzDesignBook>& f) {
    f.Field("typePrizz", &IPrizzDesignBook::typePrizz)
        .Field("bookType", &IPrizzDesignBook::bookType)
        .Field("amount", &IPrizzDesignBook::amount);
  }
};

// The prize pools of the event.
struct DataPrizzInEvent {
  std::vector<IPrizzCoin> listCoinPrizz;
  std::vector<IPrizzCash> listCashPrizz;
  std::vector<IPrizzEquipment> listEquipmentPrizz;
  std::vector<IPrizzDesignBook> listDesignBookPrizz;
  std::vector<IPrizzDice> listDicePrizz;

  // Entries of the kind's pool; 0 for a kind without a pool.
  int PoolSize(TYPEPRIZZDICE type) const;

  static void Describe(engine::RecordFields<DataPrizzInEvent>& f) {
    f.Field("listCoinPrizz", &DataPrizzInEvent::listCoinPrizz)
        .Field("listCashPrizz", &DataPrizzInEvent::listCashPrizz)
        .Field("listEquipmentPrizz", &DataPrizzInEvent::listEquipmentPrizz)
        .Field("listDesignBookPrizz", &DataPrizzInEvent::listDesignBookPrizz)
        .Field("listDicePrizz", &DataPrizzInEvent::listDicePrizz);
  }
};

// One cell's content: only the prize of `typePrizz` matters. A cell whose kind had nothing to draw
// from is left without content (`filled` false) and pays nothing.
struct IDataTurn {
  TYPEPRIZZDICE typePrizz = TYPEPRIZZDICE::COIN;
  int id = 0;  // the cell's number
  bool filled = true;
  IPrizzCoin coinPrizz;
  IPrizzCash cashPrizz;
  IPrizzEquipment equipmentPrizz;
  IPrizzDesignBook designBookPrizz;
  IPrizzDice dicePrizz;

  // The amount the prize shows (coins, cash, copies or books); 0 for a bonus move.
  int Amount() const;

  static void Describe(engine::RecordFields<IDataTurn>& f) {
    f.Field("typePrizz", &IDataTurn::typePrizz)
        .Field("id", &IDataTurn::id)
        .Field("filled", &IDataTurn::filled)
        .Field("coinPrizz", &IDataTurn::coinPrizz)
        .Field("cashPrizz", &IDataTurn::cashPrizz)
        .Field("equipmentPrizz", &IDataTurn::equipmentPrizz)
        .Field("designBookPrizz", &IDataTurn::designBookPrizz)
        .Field("dicePrizz", &IDataTurn::dicePrizz);
  }
};

// The board of the current lap, one cell per entry in path order. It lives as long as the app
// runs: a lap's end redraws it, nothing stores it.
struct DataTurnCurrent {
  // Early cells (numbered up to this) draw only from the first, smaller prizes of a pool.
  static constexpr int kEarlyCellId = 20;
  // Cells drawn since the last bonus move before another may be drawn.
  static constexpr int kCellsBeforeBonus = 14;

  std::vector<IDataTurn> dataTurns;
  int countTurnDice = 0;

  // A new board: random books, coins and equipment (and bonus moves once enough cells have passed
  // since the last one) on every cell but the last, which always holds cash.
  void ResetData(const DataPrizzInEvent& pools);
  // The cell gets kind `type` and an entry drawn from that kind's pool; false (cell left empty)
  // when the pool is empty.
  bool SetUpRandomData(TYPEPRIZZDICE type, IDataTurn& cell, const DataPrizzInEvent& pools);

  static void Describe(engine::RecordFields<DataTurnCurrent>& f) {
    f.Field("dataTurns", &DataTurnCurrent::dataTurns).Field("countTurnDice", &DataTurnCurrent::countTurnDice);
  }
};
