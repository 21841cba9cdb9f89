/*
 * Turns a definition's stored text into copy codes and back, and derives stats, sale results and
 * per-kind state from them. Setup must run first: it builds the key that loading and saving use,
 * and sets the owner that stats, comparisons and book pictures read. Changes to copies edit the
 * items list and then write the whole list back. Books, equipped id and equipped index are not
 * cached; they are read from PlayerPrefs on each call and shared by all definitions of a kind.
 */
#include "equipment/IEquipment.h"

#include <charconv>
#include <cmath>

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/QuestNames.h"
#include "equipment/EquipAnalytics.h"
#include "equipment/EquipUpgradeUtilities.h"
#include "equipment/EquipUtilities.h"
#include "equipment/EquipmentManager.h"
#include "equipment/LOG_EQUIP.h"
#include "home/TopUI.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Prefs = engine::PlayerPrefs;

// Integer division splits the code: 305 gives 305 / 100 - 1 = rank 2 with level 5. 300 gives -1
// because level 0 is not a live copy, and 0 or a negative code is turned away first.
int IEquipment::RankOfCode(int code) {
  if (code <= 0) return -1;
  const int rank = code / 100 - 1;
  return Equipment::IsRank(rank) && code % 100 > 0 ? rank : -1;
}

int IEquipment::LevelOfCode(int code) { return IsLiveCode(code) ? code % 100 : 0; }

std::string IEquipment::BookDesignKey(IEquipment_TYPE kind) { return std::string(Name(kind)) + "BookDesign"; }
std::string IEquipment::EquipIDKey(IEquipment_TYPE kind) { return std::string(Name(kind)) + "EQUIPID"; }
std::string IEquipment::EquipIndexKey(IEquipment_TYPE kind) { return std::string(Name(kind)) + "EQUIPINDEX"; }

int IEquipment::EquipIDOf(IEquipment_TYPE kind) { return Prefs::GetInt(EquipIDKey(kind), 0); }

// The index means a place in the items of the equipped definition, so it is only useful together
// with EquipIDOf; -1 means nothing is equipped.
int IEquipment::EquipIndexOf(IEquipment_TYPE kind) {
  // A new player starts with the first gun copy in hand and nothing else on.
  return Prefs::GetInt(EquipIndexKey(kind), kind == IEquipment_TYPE::GUN ? 0 : -1);
}

void IEquipment::Setup(const EquipmentManager* owner) {
  owner_ = owner;
  _itemType = Name(IType);
  _itemString = _itemType + std::to_string(id);
  // Must come after _itemString is built, since GetItems reads under that key.
  items = GetItems();
}

// With no stored text the current items are returned, which at first Setup is the editor list.
// Otherwise the text is cut at each ';', so "105;x;203" gives 105, 0, 203. The repaired list
// reaches the store only with the next save.
std::vector<int> IEquipment::GetItems() const {
  const std::string text = Prefs::GetString(_itemString, "");
  if (text.empty()) return items;
  std::vector<int> codes;
  bool damaged = false;
  std::size_t start = 0;
  // The test is <= so that an empty piece after a trailing ';' is still read, as a removed copy;
  // the last piece sets start to size + 1 and ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    int code = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, code);
    // A piece that does not read keeps its place as a removed copy, so the indexes after it
    // (and the equipped index) still name the same copies.
    if (ec != std::errc() || ptr != last) {
      // Needed for a half-read piece: "12a" leaves 12 in code with no error, and only ptr stopping
      // short of last shows it.
      code = 0;
      damaged = true;
    }
    codes.push_back(code);
    start = end + 1;
  }
  if (damaged) engine::Log::Error("IEquipment: stored copies '" + _itemString + "' hold unreadable entries, read as removed: " + text);
  return codes;
}

void IEquipment::SaveItemsToPlayerPref() const {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) text += ';';
    text += std::to_string(items[i]);
  }
  Prefs::SetString(_itemString, text);
}

// The rank is checked before MaxLevel is asked, and the quest and counter steps run only for a
// copy that will be added. New copies go at the end, so existing indexes do not move.
bool IEquipment::AddItem(RankFromOne rank, int _level) {
  if (!rank.IsValid()) {
    engine::Log::Error("IEquipment: " + _itemString + " refuses a copy of rank " + std::to_string(rank.value) +
                       " (counted from 1, C = 1 .. SSS = 6)");
    return false;
  }
  const int maxLevel = Equipment::MaxLevel(rank.FromZero());
  if (_level < 1 || _level > maxLevel) {
    engine::Log::Warning("IEquipment: " + _itemString + " level " + std::to_string(_level) + " of a new copy kept within 1.." +
                         std::to_string(maxLevel));
    _level = _level < 1 ? 1 : maxLevel;
  }
  if (rank == RankFromOne(RANK_TYPE::A)) GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Achievement, ACHIEVEMENT_NAME::GetEquipmentRank, 1);
  if (rank == RankFromOne(RANK_TYPE::S)) {
    // Without user data the counter is skipped, but the copy is still added.
    if (UserData* user = DataManager::Instance()->userData.Get()) user->SetTotalEquipmentRankSUnlocked(user->TotalEquipmentRankSUnlocked() + 1);
  }
  items.push_back(CodeOf(rank, _level));
  SaveItemsToPlayerPref();
  return true;
}

void IEquipment::AddBook() { SetBookDesign(BookDesign() + 1); }

int IEquipment::BookDesign() const { return Prefs::GetInt(BookDesignKey(IType), kDefaultBooks); }
void IEquipment::SetBookDesign(int value) { Prefs::SetInt(BookDesignKey(IType), value); }
void IEquipment::SetEquipID(int value) { Prefs::SetInt(EquipIDKey(IType), value); }
void IEquipment::SetEquipIndex(int value) { Prefs::SetInt(EquipIndexKey(IType), value); }

// A given rank replaces only the copy's rank; its level stays, which lets a caller preview the
// same copy at another rank.
int IEquipment::GetStats(int _index, int rank) const {
  if (!HasCopy(_index)) return 0;
  return GetStatsWithRankAndLevel(rank == -1 ? GetItemRank(_index) : rank, GetItemLevel(_index));
}

// The base grows by level times upgradeValue times rank counted from 1. With baseValue 50,
// upgradeValue 2, rank 2 and level 5 it is 50 + 5 * 2 * 3 = 80. A grade share of 0.25 makes p =
// 100, an evolution share of 0.03 makes q = ceil(2.4) = 3, and the result is 103.
int IEquipment::GetStatsWithRankAndLevel(int rank, int _level) const {
  const int base = baseValue + _level * upgradeValue * (rank + 1);
  const float g = owner_ ? owner_->gradleSkillHandler.GetStatPercentByOne(stats_type(), IType, id, rank) : 0.0f;
  // The evolution of the gun with this definition id lifts every kind's definition of that id.
  const float e = GlobalConfig::HasInstance() ? GlobalConfig::Instance()->specialEvoData.GetGunDamagePercentByOne(id) : 0.0f;
  const float b = static_cast<float>(base);
  const float p = g * b + b;
  // Both shares are taken from the plain base, so they add up and do not multiply. This one is
  // rounded up by itself, while the final cast drops the fraction of the sum.
  const float q = std::ceil(e * b);
  return static_cast<int>(static_cast<double>(p) + static_cast<double>(q));
}

// The index is per kind, so call this on the equipped definition; another definition would look up
// the same index in its own items.
int IEquipment::EquipStats() const {
  const int index = EquipIndex();
  return index < 0 ? 0 : GetStats(index);
}

// Calls back at once, before returning. A missing copy counts as 0, so the difference is then
// minus the equipped stat.
void IEquipment::GetStatsCompare(int index, const std::function<void(int)>& sameItem) const {
  if (!sameItem) return;
  if (EquipUtilities::IsEquiped(*this, index)) {
    sameItem(0);
    return;
  }
  const IEquipment* equipped = owner_ ? owner_->GetEquippedItem(IType) : nullptr;
  sameItem(GetStats(index) - (equipped ? equipped->EquipStats() : 0));
}

std::string IEquipment::GetBookSprite() const {
  if (!owner_) return {};
  switch (IType) {
    case IEquipment_TYPE::HELMET: return owner_->helmetBook;
    case IEquipment_TYPE::GLOVE: return owner_->gloveBook;
    case IEquipment_TYPE::ARMOR: return owner_->amorBook;
    case IEquipment_TYPE::BELT: return owner_->beltBook;
    case IEquipment_TYPE::SHOE: return owner_->shoeBook;
    // Guns, and a value outside the listed kinds, get the gun book.
    default: return owner_->gunsBook;
  }
}

// The order matters: the refund and the analytics call both need the copy's code, so it is set to
// 0 only after them. The callback runs last, when the list is already saved.
bool IEquipment::SellItem(int index, const std::function<void()>& callbak) {
  if (!HasCopy(index) || EquipUtilities::IsEquiped(*this, index)) {
    engine::Log::Warning("IEquipment: " + _itemString + " copy " + std::to_string(index) +
                         (HasCopy(index) ? " is equipped" : " does not exist") + "; not sold");
    return false;
  }
  const auto [gold, books] = EquipUpgradeUtilities::GetSellCost(*this, index);
  SetBookDesign(BookDesign() + books);
  if (UserData* user = DataManager::Instance()->userData.Get())
    user->SetTotalGoldEarnedFromSellingEquipment(user->TotalGoldEarnedFromSellingEquipment() + gold);
  TopUI::Instance()->AddCoin(gold, "equipment_sell", {}, false, {});
  EquipAnalytics::LogChange(LOG_EQUIP::SellItem, LOG_EQUIP::SellItemParam, items[index], LOG_EQUIP::SellItemLevel,
                            LOG_EQUIP::SellItemLevelParam);
  items[index] = 0;
  SaveItemsToPlayerPref();
  if (callbak) callbak();
  return true;
}
