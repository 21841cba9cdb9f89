/*
 * Renews the daily shop when the day of the month differs from the stored one. OnCreated draws the
 * design-book kind and resets the fixed goods but leaves the day unstored, so OnActivated can
 * still see the change and choose the tailored goods. On an unchanged day OnActivated has the
 * slots read their saved goods back instead. RerollItem gathers the inventory facts and
 * ChooseTailored turns them into goods.
 */
#include "home/shop/DailyShopManager.h"

#include "data/DataManager.h"
#include "data/UserData.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(DailyShopManager)

namespace Prefs = engine::PlayerPrefs;

namespace {

int Today() { return engine::Clock::Now().Day(); }

bool TutorialOneDone() {
  const UserData* user = DataManager::Instance()->userData.Get();
  return !user || user->IsCompleteTutor1();
}

}  // namespace

int DailyShopManager::TypeBookDesignDaily() const { return Prefs::GetInt(kBookKindKey, -1); }
void DailyShopManager::SetTypeBookDesignDaily(int kind) { Prefs::SetInt(kBookKindKey, kind); }
// 0 is no day of the month, so with nothing stored the first visit counts as a new day.
int DailyShopManager::lastReroll() const { return Prefs::GetInt(kLastRerollKey, 0); }
void DailyShopManager::SetLastReroll(int day) { Prefs::SetInt(kLastRerollKey, day); }

// Only the day of the month is compared, as every daily reset of the hub does.
bool DailyShopManager::NewDay(int lastDay) { return Today() != lastDay; }

void DailyShopManager::OnCreated() {
  const bool newDay = NewDay(lastReroll());
  if (newDay) SetTypeBookDesignDaily(engine::Random::Range(0, Equipment::kKinds));
  for (auto& cell : listDailyShopItemUI)
    if (cell && cell->item) cell->item->SetupItem(newDay);
  // A second pass, so that the goods have been through their daily reset before the first cell is
  // set up.
  for (auto& cell : listDailyShopItemUI)
    if (cell) cell->Setup();
  SetupFirstCell();
}

void DailyShopManager::OnActivated() {
  if (NewDay(lastReroll())) {
    RerollItem();
    if (TutorialOneDone()) SetLastReroll(Today());
    return;
  }
  bool damaged = false;
  // GetData restores the slot as well as checking it, so the loop goes on after a failure. It is
  // also false for a slot with nothing stored; HasKey keeps that from counting as damage.
  for (auto& slot : newDailyShopItems)
    if (slot && !slot->GetData() && Prefs::HasKey(slot->Key())) damaged = true;
  if (!damaged) return;
  // A stored good that does not read is chosen again; a slot the new choice leaves alone is
  // cleared rather than read again tomorrow.
  RerollItem();
  for (auto& slot : newDailyShopItems)
    if (slot && Prefs::HasKey(slot->Key()) && !NewDailyShopItem::Parse(Prefs::GetString(slot->Key()))) Prefs::DeleteKey(slot->Key());
}

void DailyShopManager::SetupFirstCell() {
  BookDesignDaily* cell = bookDesignDaily.Get();
  if (!cell) return;
  int kind = TypeBookDesignDaily();
  if (!Equipment::IsKind(kind)) {
    kind = engine::Random::Range(0, Equipment::kKinds);
    SetTypeBookDesignDaily(kind);
  }
  cell->gameObject().SetActive(true);
  cell->Setup(kind);
}

std::vector<ModelItem> DailyShopManager::ChooseTailored(int d, const std::vector<bool>& kindsWithB,
                                                        const std::optional<ModelItem>& pair, const ModelItem& best,
                                                        const std::function<int(int)>& drawKind) {
  // An item already at kTopRank has no rank above it and is offered as it is.
  const ModelItem top = best.rank <= Equipment::kTopRank - 1 ? ModelItem{best.rank + 1, best.itemType, best.itemID} : best;
  const ModelItem pairOrTop = pair ? *pair : top;
  if (d < 0) {
    if (pair) return {*pair, top, top};
    std::vector<int> kinds;
    for (int k = 0; k < Equipment::kKinds; ++k)
      if (k != best.itemType) kinds.push_back(k);
    // drawKind gives a position in the list, not a kind. With six kinds and a best item of kind 0
    // the list is 1 to 5: a draw of 1 takes kind 2, and after the erase a second draw of 1 takes
    // kind 3.
    const int k1 = kinds[static_cast<size_t>(drawKind(static_cast<int>(kinds.size())))];
    kinds.erase(std::find(kinds.begin(), kinds.end(), k1));
    const int k2 = kinds[static_cast<size_t>(drawKind(static_cast<int>(kinds.size())))];
    return {top, ModelItem{top.rank, k1, top.itemID}, ModelItem{top.rank, k2, top.itemID}};
  }
  std::vector<ModelItem> missing;
  for (int k = 0; k < Equipment::kKinds && k < static_cast<int>(kindsWithB.size()); ++k)
    if (!kindsWithB[static_cast<size_t>(k)]) missing.push_back(ModelItem{static_cast<int>(RANK_TYPE::B), k, d});
  // Missing rank-B copies come first, in kind order; the pair and the top item fill what is left
  // of three places.
  switch (missing.size()) {
    case 0: return {};
    case 1: return {missing[0], pairOrTop, top};
    case 2: return {missing[0], missing[1], pairOrTop};
    default: return {missing[0], missing[1], missing[2]};
  }
}

void DailyShopManager::RerollItem() {
  EquipmentManager& manager = *EquipmentManager::Instance();
  listTypeItem = {0, 1, 2, 3, 4, 5};
  manager.CheckRankAllEquipment();
  bool owned = false;
  for (const auto& ranks : manager.listResult) owned = owned || !ranks.empty();
  if (!owned) {
    // Nothing to tailor the goods to: the slots keep what they show.
    engine::Log::Warning("DailyShopManager: no owned item to choose the tailored goods from");
    return;
  }
  const int d = manager.CheckEquipmentWithRank(static_cast<int>(RANK_TYPE::B), resultCheck);
  ModelItem pair;
  const bool hasPair = manager.IsMaxRankItemCanMerge(pair);
  modelItemMaxRank = manager.MaxRankItem();
  maxRank = modelItemMaxRank.rank;
  modelItem = hasPair ? pair : modelItemMaxRank;
  const std::vector<ModelItem> goods =
      ChooseTailored(d, resultCheck, hasPair ? std::optional<ModelItem>(pair) : std::nullopt, modelItemMaxRank,
                     [](int count) { return engine::Random::Range(0, count); });
  // Goods go to slots by position. Setup clears the bought mark, so an empty result also leaves
  // earlier purchases marked.
  for (size_t i = 0; i < goods.size() && i < newDailyShopItems.size(); ++i)
    if (NewDailyShopItem* slot = newDailyShopItems[i].Get()) slot->Setup(goods[i]);
}
