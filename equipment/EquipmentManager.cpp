/*
 * Loads the equipment definitions and grade tables, then answers questions about what is worn and
 * owned. The lists are indexed by kind number and then by definition position, and SetDefinitions
 * makes each id agree with that position. Totals start at GetEquippedItem, which turns the stored
 * id and copy index into a live copy; base and character values are added and the percentages of
 * gradleSkillHandler applied last. The inventory scans share listCheck and listResult as scratch,
 * and CheckRankAllEquipment rebuilds both before the rank and merge queries read them.
 */
#include "equipment/EquipmentManager.h"

#include <algorithm>

#include "data/CharacterQuirkConfig.h"
#include "data/DataAsset.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/RemoteConfig.h"
#include "data/TutorialManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(EquipmentManager)

namespace {

// Null when there is no GlobalConfig instance or it holds no character asset; the totals then
// count the character bonuses as 0.
const CharacterQuirkAsset* Characters() {
  GlobalConfig* config = GlobalConfig::HasInstance() ? GlobalConfig::Instance() : nullptr;
  return config && config->charactersQuirk ? &config->charactersQuirk->scriptable : nullptr;
}

// Without user data the bonuses are looked up for Ryder, so the totals still get a valid
// character.
CharacterID SelectedCharacter() {
  UserData* user = DataManager::Instance()->userData.Get();
  return user ? user->CharacterIDSelectedEnum() : CharacterID::Ryder;
}

// Rows by position; the definitions past the last row take the last row.
template <class Row, class Stat>
void ApplyRows(const char* kind, std::vector<IEquipment>& list, const std::vector<Row>& rows, Stat Row::*stat) {
  // This return also protects the index below: with no rows, rows.size() - 1 would wrap round to a
  // huge unsigned number and rows[i] would read past the end.
  if (rows.empty()) {
    engine::Log::Warning(std::string("EquipmentManager: no remote rows for ") + kind + "; their values are kept");
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    // With 3 rows and 5 definitions, the definitions 0 to 4 take the rows 0, 1, 2, 2, 2.
    const Row& row = rows[std::min(i, rows.size() - 1)];
    // The member pointer lets one template serve both row types: attack for guns, helmets and
    // gloves, hp for the rest.
    list[i].baseValue = row.*stat;
    list[i].upgradeValue = row.upgrade_value;
    list[i].baseCoin = row.upgrade_coin;
    list[i].baseBook = static_cast<float>(row.upgrade_design_book);
  }
}

}  // namespace

void EquipmentManager::Definitions::Describe(engine::RecordFields<Definitions>& f) {
  // These strings are the keys of the content record, so the data has to spell "amors" the same
  // way.
  f.Field("guns", &Definitions::guns)
      .Field("helmets", &Definitions::helmets)
      .Field("gloves", &Definitions::gloves)
      .Field("amors", &Definitions::amors)
      .Field("belts", &Definitions::belts)
      .Field("shoes", &Definitions::shoes);
}

void EquipmentManager::OnCreated() {
  Tesk_PersistentSingleton<EquipmentManager>::OnCreated();
  if (_instance.Get() != this) return;  // a later copy gives way to the first
  // Bound before any total can be asked for, because the handler finds the worn copies through
  // this manager and its equipped sums are 0 without one.
  gradleSkillHandler.Bind(this);
  if (!definitionsAsset.empty()) {
    Definitions definitions;
    // Loading goes into a local record first, so a failed load leaves the lists of this object as
    // they were.
    if (DataAsset::Load(definitionsAsset, definitions)) SetDefinitions(std::move(definitions));
  }
  // The grades load straight into the handler, and Validate runs only after a successful load. It
  // reports gaps in the log but does not stop the start-up.
  if (!gradesAsset.empty() && DataAsset::Load(gradesAsset, gradleSkillHandler)) gradleSkillHandler.Validate();
  // Comes after SetDefinitions because that replaces the list elements; Setup has to reach the
  // definitions that stay in place.
  ResetItemsRecives();
}

// Takes the record by value and moves the lists out of it, so the caller can hand over its own
// without a copy. It does not run Setup on the new definitions; OnCreated does that afterwards
// through ResetItemsRecives.
void EquipmentManager::SetDefinitions(Definitions definitions) {
  guns = std::move(definitions.guns);
  helmets = std::move(definitions.helmets);
  gloves = std::move(definitions.gloves);
  amors = std::move(definitions.amors);
  belts = std::move(definitions.belts);
  shoes = std::move(definitions.shoes);
  for (int kind = 0; kind < Equipment::kKinds; ++kind) {
    std::vector<IEquipment>& list = *GetListItem(kind);
    const auto type = static_cast<IEquipment_TYPE>(kind);
    // A wrong count is reported, not corrected: the list keeps its length, which is why the
    // lookups below test against list size and not against kDefinitionsPerKind.
    if (static_cast<int>(list.size()) != Equipment::kDefinitionsPerKind)
      engine::Log::Error(std::string("EquipmentManager: ") + Name(type) + " has " + std::to_string(list.size()) + " definitions, not " +
                         std::to_string(Equipment::kDefinitionsPerKind));
    // A definition is known by its position (keys, equipped id, rewards), so that is its id.
    for (std::size_t i = 0; i < list.size(); ++i) {
      // The id has to match because the grade sums pass item->id on as an index into the grade
      // tables. A definition at position 2 that says id 7 becomes id 2; otherwise it would be
      // looked up in the wrong table or in none.
      if (list[i].id != static_cast<int>(i) || list[i].IType != type) {
        engine::Log::Error(std::string("EquipmentManager: ") + Name(type) + " definition at " + std::to_string(i) + " says id " +
                           std::to_string(list[i].id) + " of kind " + std::to_string(static_cast<int>(list[i].IType)) +
                           "; it is read as its position");
        list[i].id = static_cast<int>(i);
        list[i].IType = type;
      }
    }
  }
  // The emptiness test comes first so that guns[0] is not read from an empty list.
  if (guns.empty() || guns[0].items.empty())
    engine::Log::Error("EquipmentManager: the first gun owns no copy for a new player to start with");
}

void EquipmentManager::ResetItemsRecives() {
  // GetListItem returns a list for each number from 0 to kKinds - 1, so the pointer can be
  // dereferenced without a test here.
  for (int kind = 0; kind < Equipment::kKinds; ++kind)
    for (IEquipment& item : *GetListItem(kind)) item.Setup(this);
}

void EquipmentManager::SetupGunsByRemoteConfig() { ApplyRows("guns", guns, RemoteConfig::Instance()->GunsRemoteConfigs, &AttackItemRemoteConfig::attack); }
void EquipmentManager::SetupHelmetsByRemoteConfig() {
  ApplyRows("helmets", helmets, RemoteConfig::Instance()->HelmetsRemoteConfigs, &AttackItemRemoteConfig::attack);
}
void EquipmentManager::SetupGlovesByRemoteConfig() {
  ApplyRows("gloves", gloves, RemoteConfig::Instance()->GlovesRemoteConfigs, &AttackItemRemoteConfig::attack);
}
void EquipmentManager::SetupArmorsByRemoteConfig() { ApplyRows("armors", amors, RemoteConfig::Instance()->ArmorsRemoteConfigs, &HPItemRemoteConfig::hp); }
void EquipmentManager::SetupBeltsByRemoteConfig() { ApplyRows("belts", belts, RemoteConfig::Instance()->BeltsRemoteConfigs, &HPItemRemoteConfig::hp); }
void EquipmentManager::SetupShoesByRemoteConfig() { ApplyRows("shoes", shoes, RemoteConfig::Instance()->ShoesRemoteConfigs, &HPItemRemoteConfig::hp); }

// There is no default case: a value outside the enumeration changes nothing.
void EquipmentManager::SetupByRemoteConfig(IEquipment_TYPE kind) {
  switch (kind) {
    case IEquipment_TYPE::GUN: SetupGunsByRemoteConfig(); break;
    case IEquipment_TYPE::HELMET: SetupHelmetsByRemoteConfig(); break;
    case IEquipment_TYPE::GLOVE: SetupGlovesByRemoteConfig(); break;
    case IEquipment_TYPE::ARMOR: SetupArmorsByRemoteConfig(); break;
    case IEquipment_TYPE::BELT: SetupBeltsByRemoteConfig(); break;
    case IEquipment_TYPE::SHOE: SetupShoesByRemoteConfig(); break;
  }
}

// ---- totals ----

const IEquipment* EquipmentManager::GetEquippedItem(IEquipment_TYPE kind, int* index) const {
  // Set before any early return, so a caller that passes `index` reads -1 whenever the result is
  // null.
  if (index) *index = -1;
  const std::vector<IEquipment>* list = GetListItem(static_cast<int>(kind));
  const int copy = IEquipment::EquipIndexOf(kind);
  // A negative stored copy index means that nothing is worn in this kind.
  if (!list || copy < 0) return nullptr;
  const int id = IEquipment::EquipIDOf(kind);
  // The id is checked before it is used as an index, and HasCopy then rejects a copy index that no
  // longer names an owned copy.
  if (id < 0 || id >= static_cast<int>(list->size()) || !(*list)[id].HasCopy(copy)) return nullptr;
  if (index) *index = copy;
  return &(*list)[id];
}

// Shares the const lookup so both versions follow the same rules. Casting const away is allowed
// because this overload is called on a non-const manager.
IEquipment* EquipmentManager::GetEquippedItem(IEquipment_TYPE kind, int* index) {
  return const_cast<IEquipment*>(static_cast<const EquipmentManager*>(this)->GetEquippedItem(kind, index));
}

// A bare kind adds 0, so the totals need no case of their own for it.
int EquipmentManager::KindStat(IEquipment_TYPE kind) const {
  const IEquipment* item = GetEquippedItem(kind);
  return item ? item->EquipStats() : 0;
}

// The flat values are added first and the percentages, themselves added together, scale the whole
// sum once. A sum of 200 with 10 percent from grades and 5 from the character gives (15 / 100 + 1)
// * 200 = 230.
float EquipmentManager::TotalAttackByEquipment() const {
  UserData* user = DataManager::Instance()->userData.Get();
  const CharacterQuirkAsset* characters = Characters();
  const int sum = KindStat(IEquipment_TYPE::GUN) + KindStat(IEquipment_TYPE::HELMET) + KindStat(IEquipment_TYPE::GLOVE) +
                  (user ? user->GetBaseATK() : 0) + (characters ? characters->GetAddingAtkValueToStats(SelectedCharacter()) : 0);
  const float percent = gradleSkillHandler.GetAttackSkillTotalDamagePercent() +
                        static_cast<float>(characters ? characters->GetSpecialtyAddAttackValuePercent() : 0);
  return (percent / 100.0f + 1.0f) * static_cast<float>(sum);
}

// Built like the attack total, from the three health kinds: a sum of 500 with 20 percent gives
// 600. A kind must appear in just one of the two totals, or its stat would count twice.
float EquipmentManager::TotalHPByEquipment() const {
  UserData* user = DataManager::Instance()->userData.Get();
  const CharacterQuirkAsset* characters = Characters();
  const int sum = KindStat(IEquipment_TYPE::ARMOR) + KindStat(IEquipment_TYPE::SHOE) + KindStat(IEquipment_TYPE::BELT) +
                  (user ? user->GetBaseHP() : 0) + (characters ? characters->GetAddingHpValueToStats(SelectedCharacter()) : 0);
  const float percent =
      gradleSkillHandler.GetHpSkillTotalHpPercent() + static_cast<float>(characters ? characters->GetSpecialtyAddHpValuePercent() : 0);
  return (percent / 100.0f + 1.0f) * static_cast<float>(sum);
}

// The cast drops the fraction before the base is added: 12.7 from grades gives 12 + 10 = 22. With
// nothing worn the result is the base of 10.
int EquipmentManager::TotalCritDamagePercent() const {
  return static_cast<int>(gradleSkillHandler.GetAttackSkillItemCritDamagePercent()) + baseCritValuePer;
}

// Uses the same base of 10 as the critical damage, so changing baseCritValuePer moves both
// numbers.
int EquipmentManager::TotalCritDamageRatio() const { return static_cast<int>(gradleSkillHandler.GetAttackSkillItemCritRatio()) + baseCritValuePer; }

// The rank counts from 0; -1 means that no gun is worn, so test for it before using the result as
// an index.
int EquipmentManager::GetEquipedGunRank() const {
  int index = -1;
  const IEquipment* gun = GetEquippedItem(IEquipment_TYPE::GUN, &index);
  return gun ? gun->GetItemRank(index) : -1;
}

bool EquipmentManager::HasEquippedAllItems() const {
  for (int kind = 0; kind < Equipment::kKinds; ++kind)
    if (!GetEquippedItem(static_cast<IEquipment_TYPE>(kind))) return false;
  return true;
}

// ---- lookups and rewards ----

std::vector<IEquipment>* EquipmentManager::GetListItem(int typeItem) {
  return const_cast<std::vector<IEquipment>*>(static_cast<const EquipmentManager*>(this)->GetListItem(typeItem));
}

// The numbers are the values of IEquipment_TYPE. Any other number gives null, so callers with an
// unchecked kind must test the result.
const std::vector<IEquipment>* EquipmentManager::GetListItem(int typeItem) const {
  switch (typeItem) {
    case 0: return &guns;
    case 1: return &helmets;
    case 2: return &gloves;
    case 3: return &amors;
    case 4: return &belts;
    case 5: return &shoes;
    default: return nullptr;
  }
}

// An unknown kind is turned into 5 before the lookup, so the list pointer is never null: kind 9
// reads the shoes. The warning still prints the kind that was passed in.
IEquipment* EquipmentManager::GetItemType(IEquipment_TYPE _type, int id) {
  const int kind = static_cast<int>(_type);
  std::vector<IEquipment>& list = *GetListItem(kind >= 0 && kind <= static_cast<int>(IEquipment_TYPE::BELT) ? kind : 5);
  if (id < 0 || id >= static_cast<int>(list.size())) {
    engine::Log::Warning("EquipmentManager: no definition " + std::to_string(id) + " of kind " + std::to_string(kind));
    return nullptr;
  }
  return &list[id];
}

std::string EquipmentManager::GetBookSprite(BookType _type) const {
  switch (_type) {
    case BookType::Gun: return gunsBook;
    case BookType::Helmet: return helmetBook;
    case BookType::Gloves: return gloveBook;
    case BookType::Armours: return amorBook;
    case BookType::Belts: return beltBook;
    default: return shoeBook;
  }
}

namespace {
// Books are one count per kind: BookType values line up with the kinds, anything else is shoes.
IEquipment_TYPE KindOfBook(BookType type) {
  const int kind = static_cast<int>(type);
  return kind >= 0 && kind <= static_cast<int>(BookType::Belts) ? static_cast<IEquipment_TYPE>(kind) : IEquipment_TYPE::SHOE;
}
}  // namespace

// A key that was never stored reads as kDefaultBooks, the count a new player starts with.
int EquipmentManager::GetBookDesignValue(BookType _type) const {
  return engine::PlayerPrefs::GetInt(IEquipment::BookDesignKey(KindOfBook(_type)), IEquipment::kDefaultBooks);
}

// The old count is read through GetBookDesignValue, so the first change to a kind starts from
// kDefaultBooks and not from 0. A negative _addValue lowers the count.
void EquipmentManager::AddBook(BookType _type, int _addValue) {
  engine::PlayerPrefs::SetInt(IEquipment::BookDesignKey(KindOfBook(_type)), GetBookDesignValue(_type) + _addValue);
}

void EquipmentManager::AddItem(int typeItem, RANK_TYPE _rank, int _level, int indexItem, int value) {
  std::vector<IEquipment>* list = GetListItem(typeItem);
  // An unknown kind is ignored without a message, while an unknown definition of a valid kind is
  // logged as an error.
  if (!list) return;
  if (indexItem < 0 || indexItem >= static_cast<int>(list->size())) {
    engine::Log::Error("EquipmentManager: no definition " + std::to_string(indexItem) + " of kind " + std::to_string(typeItem) +
                       " to add copies to");
    return;
  }
  // The explicit conversion moves the rank from counting at 0 to counting at 1: RANK_TYPE::A is 2
  // and arrives as 3. A `value` of 0 or less adds nothing.
  for (int i = 0; i < value; ++i) (*list)[indexItem].AddItem(RankFromOne(_rank), _level);
}

// The cases count from 1, so 2 is B and 6 is SSS. C and values out of range share white.
engine::Color EquipmentManager::GetRankColor(RankFromOne _rank) const {
  switch (_rank.value) {
    case 2: return {0, 1, 0, 1};
    case 3: return brightBlue;
    case 4: return {1, 0, 1, 1};
    case 5: return {1, 0.92156863f, 0.015686275f, 1};
    case 6: return {1, 0, 0, 1};
    default: return engine::Color::White();
  }
}

int EquipmentManager::GetIndexItemForRandom(bool isAllowInfinityItem) const {
  // Drawn before the tutorial test, so a call uses up one random value whichever way it returns.
  const float x = engine::Random::value();
  TutorialManager* tutorial = TutorialManager::HasInstance() ? TutorialManager::Instance() : nullptr;
  UserData* user = DataManager::Instance()->userData.Get();
  // Missing user data counts as a tutorial that is not completed, so the result is 0 in that case
  // too.
  if (tutorial && tutorial->isInTutoral && !(user && user->IsCompleteTutor1())) return 0;
  return IndexForDraw(x, isAllowInfinityItem);
}

int EquipmentManager::IndexForDraw(float x, bool isAllowInfinityItem) const {
  static const std::vector<float> initialRates = {0.4f, 0.6f, 0.8f, 0.95f, 1.0f};
  // The loop reads four thresholds, so a shorter rateRandomItem is replaced as a whole by the
  // built-in odds.
  const std::vector<float>& rates = rateRandomItem.size() >= 4 ? rateRandomItem : initialRates;
  // The first threshold not below x wins, which needs the odds in rising order. A draw of 0.7
  // passes 0.4 and 0.6 and stops at 0.8, giving 2.
  for (int i = 0; i < 4; ++i)
    if (x <= rates[i]) return i;
  // With the default odds a draw of 0.97 gives 4, or 3 when that definition is not allowed, which
  // raises the chance of definition 3 from 0.15 to 0.2.
  return isAllowInfinityItem ? 4 : 3;
}

// Stage 0 gives 1, stage 2 gives 3, and from stage 3 on the result stays at 4, the last definition
// index.
int EquipmentManager::GetMaxItemRandomForClearedLevel() const {
  const int stage = LevelsConfig::Instance()->CurrentStage();
  return stage >= 3 ? 4 : stage + 1;
}

// One lower than after a cleared level until the cap: stage 3 gives 3 here and 4 there, and from
// stage 4 both give 4.
int EquipmentManager::GetMaxItemRandomForDefeatLevel() const { return std::min(LevelsConfig::Instance()->CurrentStage(), 4); }

// ---- inventory scans ----

void EquipmentManager::ResetResult() {
  // Cleared first because resize alone would keep the old sets; after both calls there are five
  // empty ones.
  listResult.clear();
  listResult.resize(Equipment::kDefinitionsPerKind);
}

// The position in listCheck serves as the kind number in CheckRankItem, so the lists must be added
// in kind order.
void EquipmentManager::GetListCheck() {
  listCheck.clear();
  for (int kind = 0; kind < Equipment::kKinds; ++kind) listCheck.push_back(GetListItem(kind));
}

void EquipmentManager::CheckRankItem(int itemID, int rank) {
  // Before ResetResult has run, listResult is empty and each itemID is turned away here.
  if (itemID < 0 || itemID >= static_cast<int>(listResult.size())) return;
  for (int kind = 0; kind < static_cast<int>(listCheck.size()); ++kind) {
    const std::vector<IEquipment>& list = *listCheck[kind];
    if (itemID >= static_cast<int>(list.size())) continue;
    const IEquipment& item = list[itemID];
    for (int i = 0; i < static_cast<int>(item.items.size()); ++i) {
      if (item.GetItemRank(i) == rank) {
        // The set records that a rank is owned, not how often, so the first matching copy is
        // enough. CountItem gives the number.
        listResult[itemID].insert({kind, rank});
        break;
      }
    }
  }
}

// Both resets must come before the checks, which write into listResult and walk listCheck. One run
// makes 5 * 6 calls over six kinds, up to 180 walks through copies, and each query below starts a
// new run.
void EquipmentManager::CheckRankAllEquipment() {
  ResetResult();
  GetListCheck();
  for (int d = 0; d < Equipment::kDefinitionsPerKind; ++d)
    for (int r = 0; r < Equipment::kRanks; ++r) CheckRankItem(d, r);
}

int EquipmentManager::CheckEquipmentWithRank(int rank, std::vector<bool>& _listResult) {
  CheckRankAllEquipment();
  for (int d = 0; d < static_cast<int>(listResult.size()); ++d) {
    // Filled afresh for each definition, so flags of an earlier one do not carry over. If
    // definition 1 owns the rank as a helmet and as shoes, and definition 0 does not own it, the
    // result is 1 with only flags 1 and 5 set.
    _listResult.assign(Equipment::kKinds, false);
    bool any = false;
    for (int kind = 0; kind < Equipment::kKinds; ++kind) {
      _listResult[kind] = listResult[d].count({kind, rank}) > 0;
      any = any || _listResult[kind];
    }
    if (any) return d;
  }
  _listResult.clear();
  return -1;
}

// Counts in the live lists and not in the scan results, so it needs no scan first; a kind or
// definition out of range counts as 0.
int EquipmentManager::CountItem(int itemName, int itemType, int rank) const {
  const std::vector<IEquipment>* list = GetListItem(itemType);
  if (!list || itemName < 0 || itemName >= static_cast<int>(list->size())) return 0;
  const IEquipment& item = (*list)[itemName];
  int count = 0;
  for (int i = 0; i < static_cast<int>(item.items.size()); ++i)
    if (item.GetItemRank(i) == rank) ++count;
  return count;
}

bool EquipmentManager::IsMaxRankItemCanMerge(ModelItem& item) {
  CheckRankAllEquipment();
  // The first hit ends the search, so the loop order decides: lowest definition, then highest
  // rank, then lowest kind. A pair of rank 1 in definition 0 is therefore returned before a pair
  // of rank 4 in definition 2. Three copies do not match, since the count must be exactly 2.
  for (int d = 0; d < static_cast<int>(listResult.size()); ++d)
    for (int r = Equipment::kTopRank; r >= 0; --r)
      for (int kind = 0; kind < Equipment::kKinds; ++kind)
        if (listResult[d].count({kind, r}) && CountItem(d, kind, r) == 2) {
          item = ModelItem{r, kind, d};
          return true;
        }
  // Nothing is one copy short: the answer is the best owned item, found now if never before.
  item = modelItemTemp ? *modelItemTemp : MaxRankItem();
  return false;
}

ModelItem EquipmentManager::MaxRankItem() {
  CheckRankAllEquipment();
  std::optional<ModelItem> best;
  // Only a strictly higher rank replaces the best so far, so equal ranks go to the lowest
  // definition and, within it, to the lowest kind.
  for (int d = 0; d < static_cast<int>(listResult.size()); ++d)
    for (int r = Equipment::kTopRank; r >= 0; --r)
      for (int kind = 0; kind < Equipment::kKinds; ++kind)
        if (listResult[d].count({kind, r}) && (!best || r > best->rank)) best = ModelItem{r, kind, d};
  // When nothing is owned, a default ModelItem is stored and returned. The stored value is also
  // what IsMaxRankItemCanMerge falls back on.
  modelItemTemp = best.value_or(ModelItem{});
  return *modelItemTemp;
}
