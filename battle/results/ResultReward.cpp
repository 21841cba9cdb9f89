/*
 * Turns won counts into tiles and pays them out. The draws add to the counts per kind, the tile
 * functions read those counts and append to listUI, and Claim pays from the same counts and
 * totals. SetTiles must come first for tiles to appear, and ItemTiles must run before Claim,
 * because it picks the definition index that AddItem receives. Nothing is cleared here, so an
 * object serves one reward: a second draw would add to the old counts and make tiles for them
 * again.
 */
#include "battle/results/ResultReward.h"

#include <algorithm>
#include <climits>

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/UserConfigs.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace {
// Remote amounts times the claim factors could pass what a balance holds.
int Times(long long a, long long b) { return static_cast<int>(std::clamp(a * b, 0LL, static_cast<long long>(INT_MAX))); }
}  // namespace

ItemPackRewardUI* ResultReward::MakeTile(ItemPackRewardUI::Look look, const std::string& sprite) {
  ItemPackRewardUI* origin = origin_.Get();
  if (!origin) {
    engine::Log::Warning("ResultReward: no tile template; the reward is paid without tiles");
    return nullptr;
  }
  engine::GameObject& copy = engine::Instantiate(origin->gameObject(), content_);
  // The copy stays off until TileSequence turns it on, which lets the tiles appear one by one.
  copy.SetActive(false);
  // Tiles fill the container row by row from its top left corner, in the order they are made.
  if (auto* rect = copy.GetComponent<engine::RectTransform>()) {
    const engine::Vec2 cell = rect->sizeDelta + engine::Vec2{kTileGap, kTileGap};
    const auto* box = content_ ? content_->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    // One gap is added to the box width because the last column needs none after it. With a box
    // 500 wide and tiles 100 wide, cell.x is 116 and 516 / 116 gives 4 columns; the tile with
    // index 5 then lands in column 1, row 1. A missing box or a zero cell width gives a single
    // column.
    const int columns = box && cell.x > 0 ? std::max(1, static_cast<int>((box->sizeDelta.x + kTileGap) / cell.x)) : 1;
    const int i = static_cast<int>(listUI.size());
    rect->anchoredPosition = {static_cast<float>(i % columns) * cell.x, -static_cast<float>(i / columns) * cell.y};
  }
  auto* tile = copy.GetComponent<ItemPackRewardUI>();
  tile->Show(look, sprite);
  listUI.emplace_back(tile);
  return tile;
}

void ResultReward::DrawItems(int count) {
  for (int i = 0; i < count; ++i) arr[static_cast<size_t>(engine::Random::Range(0, kKinds))] += 1;
  ItemTiles();
}

void ResultReward::ItemTiles() {
  EquipmentManager* equipment = EquipmentManager::Instance();
  for (int k = 0; k < kKinds; ++k) {
    const size_t i = static_cast<size_t>(k);
    if (arr[i] <= 0) continue;
    // Stored because Claim passes this index to AddItem; asking again there could pay a different
    // item from the one on the tile.
    arr2[i] = equipment->GetIndexItemForRandom(false);
    const IEquipment* item = equipment->GetItemType(static_cast<IEquipment_TYPE>(k), arr2[i]);
    if (ItemPackRewardUI* tile = MakeTile(ItemPackRewardUI::Look::Item, item ? item->preview : "")) {
      if (tile->border && !equipment->rankSpritesForReward.empty()) tile->border->sprite = equipment->rankSpritesForReward[0];
      tile->SetCounted(arr[i]);
    }
  }
}

void ResultReward::DrawBooks(int count) {
  for (int i = 0; i < count; ++i) arr1[static_cast<size_t>(engine::Random::Range(0, kKinds))] += 1;
  BookTiles();
}

void ResultReward::BookTiles() {
  for (int k = 0; k < kKinds; ++k)
    if (arr1[static_cast<size_t>(k)] > 0)
      if (ItemPackRewardUI* tile = MakeTile(ItemPackRewardUI::Look::Book, BookSprite(k)))
        tile->SetCounted(arr1[static_cast<size_t>(k)]);
}

// Nothing records that a claim was made, so a second call pays again and the caller has to guard
// against it. With m = 2 and totalCoin = 100, the balance gets 3 x 2 x 100 = 600 coins, while the
// stage earnings grow by 200.
void ResultReward::Claim(int m, const std::string& source, bool withCash) const {
  DataManager* data = DataManager::Instance();
  const int coins = Times(kCoinFactor * static_cast<long long>(m), totalCoin);
  data->Coin.Add(coins, source);
  BeginnerMissionHelper& missions = GlobalConfig::Instance()->beginnerMission.helper;
  missions.CheckGoldObtain(coins);
  if (withCash) {
    const int cash = Times(m, totalCash);
    data->Cash.Add(cash, source);
    missions.CheckCashObtain(cash);
  }
  // The sum is formed in 64 bits and the factor 1 only brings in the clamp, so a total near
  // INT_MAX stops there instead of wrapping.
  if (UserData* user = data->userData.Get())
    user->SetTotalGoldEarnFromStage(Times(1, static_cast<long long>(user->TotalGoldEarnFromStage()) + Times(m, totalCoin)));
  UserConfigs::AddExp(Times(m, totalExp), [](bool) {});
  EquipmentManager* equipment = EquipmentManager::Instance();
  for (int k = 0; k < kKinds; ++k) {
    const size_t i = static_cast<size_t>(k);
    // One copy of rank C at level 1 per call, and one book per call, as each was won.
    for (int n = 0; n < m * arr[i]; ++n) equipment->AddItem(k, RANK_TYPE::C, 1, arr2[i], 1);
    for (int n = 0; n < m * arr1[i]; ++n) equipment->AddBook(static_cast<BookType>(k), 1);
  }
}

std::string ResultReward::BookSprite(int kind) { return EquipmentManager::Instance()->GetBookSprite(static_cast<BookType>(kind)); }

// Touches the tiles only; the counts and totals that a claim reads stay as they are.
void ResultReward::DoubleTiles(bool alwaysShown) {
  for (auto& tile : listUI)
    if (tile) tile->Double(alwaysShown);
}

// The list is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine ResultReward::TileSequence(std::vector<engine::Ref<ItemPackRewardUI>> tiles, float delay, float time) {
  for (auto& tile : tiles) {
    co_await engine::WaitForSeconds{delay};
    // Tested after the wait, during which the tile may have been destroyed.
    if (!tile) continue;
    engine::Transform& t = tile->transform();
    // Shrunk before it is switched on, or the tile could show at full size before the tween
    // starts.
    t.SetLocalScale({0, 0, 0});
    tile->gameObject().SetActive(true);
    engine::Tween::Scale(t, 1.0f, time);
  }
}
