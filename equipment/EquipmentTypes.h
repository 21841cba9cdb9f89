// The equipment enumerations the whole game shares, and the two ways a rank is counted. A rank
// counted from 0 (C = 0) is a RANK_TYPE, or a plain int where -1 stands for "no copy"; a rank
// counted from 1 (C = 1) exists only as a RankFromOne, which no int or RANK_TYPE turns into by
// itself, so the two counts cannot be passed for each other.
#pragma once

enum class IEquipment_TYPE { GUN = 0, HELMET = 1, GLOVE = 2, ARMOR = 3, BELT = 4, SHOE = 5 };
enum class RANK_TYPE { C = 0, B = 1, A = 2, S = 3, SS = 4, SSS = 5 };
enum class IEquipment_Name { Metal = 0, Army = 1, Leather = 2, Protective = 3, Infinity = 4 };
enum class EQUIPMENT_STATS { ATK = 0, HP = 1 };
enum class BookType { Gun = 0, Helmet = 1, Gloves = 2, Armours = 3, Belts = 4, Shoes = 5 };

namespace Equipment {
constexpr int kKinds = 6;
constexpr int kDefinitionsPerKind = 5;
constexpr int kRanks = 6;
constexpr int kTopRank = static_cast<int>(RANK_TYPE::SSS);
// The highest level a copy of a rank (from 0) can reach: 10 for C up to 60 for SSS.
constexpr int MaxLevel(int rank) { return (rank + 1) * 10; }
constexpr bool IsKind(int kind) { return kind >= 0 && kind < kKinds; }
constexpr bool IsRank(int rank) { return rank >= 0 && rank <= kTopRank; }
// The stat a kind gives: health for armor, belt and shoe, attack for the rest.
constexpr EQUIPMENT_STATS StatOf(IEquipment_TYPE kind) {
  return static_cast<int>(kind) > static_cast<int>(IEquipment_TYPE::GLOVE) ? EQUIPMENT_STATS::HP : EQUIPMENT_STATS::ATK;
}
}  // namespace Equipment

// A rank counted from 1 (C = 1 ... SSS = 6): what IEquipment::AddItem and
// EquipmentManager::GetRankColor take. The value may be out of range (reward data, tests);
// the operations that take one check it.
struct RankFromOne {
  int value;
  constexpr explicit RankFromOne(int fromOne) : value(fromOne) {}
  constexpr explicit RankFromOne(RANK_TYPE rank) : value(static_cast<int>(rank) + 1) {}
  constexpr bool IsValid() const { return value >= 1 && value <= Equipment::kRanks; }
  // The same rank counted from 0 (-1 .. for a value out of range is the caller's to check).
  constexpr int FromZero() const { return value - 1; }
  constexpr bool operator==(const RankFromOne&) const = default;
};

// "GUN", "HELMET", ... : the text inside the equipment preference keys; "" for a value out of range.
const char* Name(IEquipment_TYPE kind);
const char* Name(RANK_TYPE rank);
