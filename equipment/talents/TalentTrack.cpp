/*
 * Turns (level, rank) pairs into order numbers and back, so that clamping and stepping along the
 * track are plain integer arithmetic. The pure rules take the row count as an argument; Rows,
 * Ability and Stored feed them from the global config and the user data. Missing config gives an
 * empty table, on which no slot is next.
 */
#include "equipment/talents/TalentTrack.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/UserConfigs.h"
#include "data/UserData.h"
#include "platform/engine/Log.h"

std::vector<TalentLevelModel> TalentTrack::Validated(std::vector<TalentLevelModel> rows, const std::string& source) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].abilities.size() == kSlotsPerLevel) continue;
    engine::Log::Error("TalentTrack: row " + std::to_string(i) + " of '" + source + "' holds " +
                       std::to_string(rows[i].abilities.size()) + " abilities, not " + std::to_string(kSlotsPerLevel) +
                       "; the talent track ends at level " + std::to_string(i));
    // Cut only after the log line has read rows[i]. If row 2 is the first bad one, rows 0 and 1
    // stay and the track ends at level 2.
    rows.resize(i);
    break;
  }
  return rows;
}

TalentSlot TalentTrack::SlotOf(int orderNumber) {
  if (orderNumber < OrderNumber({1, 1})) return {0, 0};
  // Subtracting 1 first keeps rank 4 in its own level: number 8 gives (1, 4) and 9 gives (2, 1).
  return {(orderNumber - 1) / kSlotsPerLevel, (orderNumber - 1) % kSlotsPerLevel + 1};
}

TalentSlot TalentTrack::Clamp(TalentSlot stored, int rowCount) {
  if (rowCount <= 0) return {0, 0};
  // Counted in order numbers so that a pair no rule writes keeps its place on the track; 64 bits
  // so that a corrupt level cannot overflow.
  const long long number = static_cast<long long>(kSlotsPerLevel) * stored.first + stored.second;
  // With 3 rows the last number is 16: a stored (9, 1), number 37, becomes (3, 4), and (2, 7),
  // number 15, becomes (3, 3).
  const long long last = OrderNumber({rowCount, kSlotsPerLevel});
  return SlotOf(static_cast<int>(std::clamp(number, 0LL, last)));
}

std::optional<TalentSlot> TalentTrack::NextSlot(TalentSlot stored, int rowCount) {
  if (rowCount <= 0) return std::nullopt;
  const TalentSlot at = Clamp(stored, rowCount);
  // Number 0 + 1 is still below the first slot's 5 and would read as (0, 0) again, so the first
  // step is given outright.
  if (at == TalentSlot{0, 0}) return TalentSlot{1, 1};
  if (at == TalentSlot{rowCount, kSlotsPerLevel}) return std::nullopt;
  return SlotOf(OrderNumber(at) + 1);
}

const std::vector<TalentLevelModel>& TalentTrack::Rows() {
  // Static because a reference is returned: the empty table has to outlive the call.
  static const std::vector<TalentLevelModel> none;
  return GlobalConfig::HasInstance() ? GlobalConfig::Instance()->arrTalentsData : none;
}

const AbilitiesPlayerModel* TalentTrack::Ability(TalentSlot slot) {
  const auto& rows = Rows();
  const auto [level, rank] = slot;
  if (level < 1 || level > static_cast<int>(rows.size())) return nullptr;
  const auto& abilities = rows[level - 1].abilities;
  if (rank < 1 || rank > static_cast<int>(abilities.size())) return nullptr;
  // Points into the config's own table, so it must not be kept across a change of that table.
  return &abilities[rank - 1];
}

TalentSlot TalentTrack::Stored() {
  UserData* user = DataManager::Instance()->userData.Get();
  return Clamp(user ? user->PlayerTalent() : TalentSlot{0, 0}, RowCount());
}

// A stored level of 4 reaches talent level 5 but not 6.
bool TalentTrack::LevelReached(int talentLevel) { return UserConfigs::GetUserLevel() + 1 >= talentLevel; }
