// One equipment definition (a design of one kind: name, picture, base stat, upgrade costs) with
// the player's owned copies of it. A copy is one integer, (rank + 1) x 100 + level; a sold or
// merged-away copy becomes 0 and keeps its place, so copy indexes and the stored equipped index
// stay valid. The copies of a definition are stored as one ";"-joined text under the kind's name
// followed by the id; the kind's design books and equipped copy are per-kind keys. The rules
// that change copies live in EquipUpgradeUtilities, EquipUtilities and MergeUtilities.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "equipment/EquipmentTypes.h"
#include "platform/prefs/RecordJson.h"

class EquipmentManager;

class IEquipment {
 public:
  static constexpr int kDefaultBooks = 10;

  // ---- editor data (remote rows later overwrite the stat and the costs) ----
  int id = 0;
  IEquipment_TYPE IType = IEquipment_TYPE::GUN;
  std::string itemName;
  int baseValue = 0;
  int upgradeValue = 1;
  int baseCoin = 0;
  float baseBook = 0;
  std::string preview;  // sprite name
  std::string Description;
  int level = 0;  // read by nothing

  // ---- set by Setup ----
  std::string _itemString;
  std::string _itemType;
  std::vector<int> items;  // the editor list is what a new player owns

  // ---- the copy code ----
  static int CodeOf(RankFromOne rank, int level) { return rank.value * 100 + level; }
  // Rank from 0; -1 for a removed copy and for a code no rule writes (a damaged store).
  static int RankOfCode(int code);
  static int LevelOfCode(int code);  // 0 for a removed copy
  static bool IsLiveCode(int code) { return RankOfCode(code) >= 0; }

  // ---- per-kind keys: the same for every definition of a kind ----
  static std::string BookDesignKey(IEquipment_TYPE kind);
  static std::string EquipIDKey(IEquipment_TYPE kind);
  static std::string EquipIndexKey(IEquipment_TYPE kind);
  static int EquipIDOf(IEquipment_TYPE kind);
  static int EquipIndexOf(IEquipment_TYPE kind);

  // Names the keys, loads the copies (the stored list, or the editor list when none is stored)
  // and remembers the inventory it belongs to.
  void Setup(const EquipmentManager* owner = nullptr);
  std::vector<int> GetItems() const;
  void SaveItemsToPlayerPref() const;

  // Appends one copy of a rank counted from 1 and saves; a rank A copy advances "mission_02",
  // a rank S copy the rank-S counter. A rank outside C..SSS is refused (false, nothing added);
  // a level outside 1..the rank's maximum is clamped into it.
  bool AddItem(RankFromOne rank, int level);
  void AddBook();

  int BookDesign() const;
  void SetBookDesign(int value);
  int EquipID() const { return EquipIDOf(IType); }
  void SetEquipID(int value);
  int EquipIndex() const { return EquipIndexOf(IType); }
  void SetEquipIndex(int value);

  // A copy that exists and is not removed.
  bool HasCopy(int _index) const { return _index >= 0 && _index < static_cast<int>(items.size()) && IsLiveCode(items[_index]); }
  int CodeAt(int _index) const { return _index >= 0 && _index < static_cast<int>(items.size()) ? items[_index] : 0; }
  // Rank from 0; -1 for a negative or out-of-range index and for a removed copy.
  int GetItemRank(int _index) const { return RankOfCode(CodeAt(_index)); }
  int GetItemLevel(int _index) const { return LevelOfCode(CodeAt(_index)); }
  // The highest level of the rank below the copy's (0 for rank C).
  int GetPreviousMaxlevel(int _index) const { return GetItemRank(_index) * 10; }

  EQUIPMENT_STATS stats_type() const { return Equipment::StatOf(IType); }
  // The copy's stat at `rank` (from 0; -1: its own rank); 0 for a copy that does not exist.
  int GetStats(int _index, int rank = -1) const;
  // The stat a copy of this definition has at that rank (from 0) and level.
  int GetStatsWithRankAndLevel(int rank, int level) const;
  // The stat of the kind's equipped copy, read on the equipped definition; 0 when none.
  int EquipStats() const;
  // The copy's stat minus the equipped copy's of the kind (0 for the equipped copy itself).
  void GetStatsCompare(int index, const std::function<void(int)>& sameItem) const;
  std::string GetBookSprite() const;

  // Pays back half the copy's upgrades (gold and books) and removes it, then calls `callbak`.
  // A removed, missing or equipped copy is not sold: false, nothing changes, no call.
  bool SellItem(int index, const std::function<void()>& callbak);

  const EquipmentManager* owner() const { return owner_; }

  static void Describe(engine::RecordFields<IEquipment>& f) {
    f.Field("id", &IEquipment::id)
        .Field("IType", &IEquipment::IType)
        .Field("itemName", &IEquipment::itemName)
        .Field("baseValue", &IEquipment::baseValue)
        .Field("upgradeValue", &IEquipment::upgradeValue)
        .Field("baseCoin", &IEquipment::baseCoin)
        .Field("baseBook", &IEquipment::baseBook)
        .Field("preview", &IEquipment::preview)
        .Field("Description", &IEquipment::Description)
        .Field("items", &IEquipment::items)
        .Field("level", &IEquipment::level);
  }

 private:
  const EquipmentManager* owner_ = nullptr;
};
