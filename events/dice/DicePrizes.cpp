/*
 * Draws the content of a dice board from the prize pools. ResetData walks the cells in order,
 * chooses a kind for each, and lets SetUpRandomData copy a random entry of that kind into the
 * cell. The two share countTurnDice, which spaces out the bonus moves and carries over from one
 * lap to the next. Pools are only read, so one set serves every redraw.
 */
#include "events/dice/DicePrizes.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace {

// How many entries of a pool an early cell may draw from; later cells draw from all of them.
int EarlyLimit(TYPEPRIZZDICE type) {
  // These limits rely on pool order: the entries meant for early cells must stand first.
  switch (type) {
    case TYPEPRIZZDICE::DESIGNBOOK: return 12;
    case TYPEPRIZZDICE::COIN: return 2;
    case TYPEPRIZZDICE::EQUIPMENT: return 24;
    default: return -1;  // the whole pool
  }
}

}  // namespace

int DataPrizzInEvent::PoolSize(TYPEPRIZZDICE type) const {
  switch (type) {
    case TYPEPRIZZDICE::DESIGNBOOK: return static_cast<int>(listDesignBookPrizz.size());
    case TYPEPRIZZDICE::COIN: return static_cast<int>(listCoinPrizz.size());
    case TYPEPRIZZDICE::EQUIPMENT: return static_cast<int>(listEquipmentPrizz.size());
    case TYPEPRIZZDICE::DICE: return static_cast<int>(listDicePrizz.size());
    case TYPEPRIZZDICE::CASH: return static_cast<int>(listCashPrizz.size());
  }
  return 0;
}

int IDataTurn::Amount() const {
  switch (typePrizz) {
    case TYPEPRIZZDICE::DESIGNBOOK: return designBookPrizz.amount;
    case TYPEPRIZZDICE::COIN: return coinPrizz.amount;
    case TYPEPRIZZDICE::EQUIPMENT: return equipmentPrizz.amount;
    case TYPEPRIZZDICE::CASH: return cashPrizz.amount;
    case TYPEPRIZZDICE::DICE: return 0;
  }
  return 0;
}

bool DataTurnCurrent::SetUpRandomData(TYPEPRIZZDICE type, IDataTurn& cell, const DataPrizzInEvent& pools) {
  // Only the kind and its own prize are written; prizes of other kinds from an earlier lap remain
  // in the cell, so readers must go by typePrizz.
  cell.typePrizz = type;
  const int size = pools.PoolSize(type);
  // With 40 equipment entries, cell 20 draws from the first 24 and cell 21 from all 40; with only
  // 10 entries, both draw from 10.
  const int early = EarlyLimit(type);
  // A pool shorter than its early share draws from what it has.
  const int n = cell.id <= kEarlyCellId && early >= 0 ? std::min(early, size) : size;
  // Written on every draw, so a cell left empty on one lap can be filled on the next.
  cell.filled = n > 0;
  if (!cell.filled) {
    engine::Log::Warning("DataTurnCurrent: the prize pool of kind " + std::to_string(static_cast<int>(type)) +
                         " is empty; cell " + std::to_string(cell.id) + " holds nothing");
    return false;
  }
  const int pick = engine::Random::Range(0, n);
  switch (type) {
    case TYPEPRIZZDICE::DESIGNBOOK: cell.designBookPrizz = pools.listDesignBookPrizz[pick]; break;
    case TYPEPRIZZDICE::COIN: cell.coinPrizz = pools.listCoinPrizz[pick]; break;
    case TYPEPRIZZDICE::EQUIPMENT: cell.equipmentPrizz = pools.listEquipmentPrizz[pick]; break;
    case TYPEPRIZZDICE::DICE:
      cell.dicePrizz = pools.listDicePrizz[pick];
      // ResetData adds 1 right after this, so the bonus cell itself counts as the first step
      // towards the next one.
      countTurnDice = 0;
      break;
    case TYPEPRIZZDICE::CASH: cell.cashPrizz = pools.listCashPrizz[pick]; break;
  }
  return true;
}

void DataTurnCurrent::ResetData(const DataPrizzInEvent& pools) {
  // An empty board has no last cell, and size() - 1 would wrap to a huge unsigned number.
  if (dataTurns.empty()) return;
  const size_t last = dataTurns.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    // The kinds that may be drawn here; a kind whose pool is empty is never drawn.
    std::vector<TYPEPRIZZDICE> kinds;
    for (TYPEPRIZZDICE k : {TYPEPRIZZDICE::DESIGNBOOK, TYPEPRIZZDICE::COIN, TYPEPRIZZDICE::EQUIPMENT})
      if (pools.PoolSize(k) > 0) kinds.push_back(k);
    // Starting from a count of 0, index 14 is the first that can hold a bonus move; if it does,
    // index 28 is the next that can.
    if (countTurnDice >= kCellsBeforeBonus && pools.PoolSize(TYPEPRIZZDICE::DICE) > 0) kinds.push_back(TYPEPRIZZDICE::DICE);
    if (kinds.empty()) {
      dataTurns[i].filled = false;
    } else {
      SetUpRandomData(kinds[engine::Random::Range(0, static_cast<int>(kinds.size()))], dataTurns[i], pools);
    }
    // Cells left empty count too.
    ++countTurnDice;
  }
  // Outside the loop, so the cash cell does not advance the counter; a board of one cell holds
  // just cash.
  SetUpRandomData(TYPEPRIZZDICE::CASH, dataTurns[last], pools);
}
