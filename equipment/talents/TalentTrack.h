// The rules of the talent track: every row of the talent table is one talent level (row i is
// level i + 1) with four slots, upgraded strictly one after another; the player's place is the
// last upgraded slot, stored as UserData::PlayerTalent. Slot (level, rank) has the order number
// 4 x level + rank (5 for the first); (0, 0), number 0, is "nothing upgraded". The slot after
// the stored one has the stored number + 1 - until the last slot of the last row, after which
// no slot is next.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/ConfigRecords.h"

// (talent level from 1, rank 1..4); (0, 0) is "nothing upgraded".
using TalentSlot = std::pair<int, int>;

class TalentTrack {
 public:
  static constexpr int kSlotsPerLevel = 4;

  // The table as the track can use it: a row that does not hold exactly four abilities ends the
  // track before it (levels cannot be skipped), with one log line naming the row and `source`.
  static std::vector<TalentLevelModel> Validated(std::vector<TalentLevelModel> rows, const std::string& source);

  static int OrderNumber(TalentSlot slot) { return kSlotsPerLevel * slot.first + slot.second; }
  // The slot with that order number; (0, 0) below the first slot's.
  static TalentSlot SlotOf(int orderNumber);
  // A stored pair read against a table of `rowCount` levels: a place past the last slot reads as
  // the last slot, a rank outside 1..4 as the slot with the same order number, anything below
  // the first slot as nothing upgraded.
  static TalentSlot Clamp(TalentSlot stored, int rowCount);
  // The slot after `stored` (clamped); none once the last slot of the table is upgraded.
  static std::optional<TalentSlot> NextSlot(TalentSlot stored, int rowCount);
  static bool IsUpgraded(TalentSlot slot, TalentSlot stored) { return OrderNumber(slot) <= OrderNumber(stored); }
  static bool IsNext(TalentSlot slot, TalentSlot stored, int rowCount) { return NextSlot(stored, rowCount) == slot; }

  // ---- the game's table and the player's record ----
  static const std::vector<TalentLevelModel>& Rows();
  static int RowCount() { return static_cast<int>(Rows().size()); }
  // The ability of a slot; null outside the table.
  static const AbilitiesPlayerModel* Ability(TalentSlot slot);
  // UserData::PlayerTalent clamped to the table.
  static TalentSlot Stored();
  static std::optional<TalentSlot> Next() { return NextSlot(Stored(), RowCount()); }
  // The player level (shown as the stored level + 1) has reached this talent level.
  static bool LevelReached(int talentLevel);
};
