/*
 * Lays out the popup for a pack already paid out. Show hands SetupItemPackUI to the popup as its
 * filler, which first collects the non-zero rewards in display order and then clones one small
 * cell for each, in centred rows.
 */
#include "home/offers/StagePackReward.h"

#include <algorithm>

#include "equipment/EquipmentManager.h"
#include "home/HomeUi.h"
#include "home/offers/OfferPopups.h"
#include "home/shop/ShopRewardPopup.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransform.h"

namespace stage_pack_reward {

namespace {

constexpr int kPerRow = 5;
constexpr float kStepX = 108, kStepY = 112;
// The cells' middle, from the bottom of the content row: where the big cell stands.
constexpr float kMiddle = 210;

struct Cell {
  ItemPackRewardUI::Look look;
  int amount;
  std::string sprite;
};

}  // namespace

bool Show(const StagePackGrant& grant) {
  // The filler captures `grant` by reference, so the grant must stay alive until it has run.
  return ShopRewardPopup::Open([&grant](ShopRewardPopup& popup) { SetupItemPackUI(popup, grant); });
}

void SetupItemPackUI(ShopRewardPopup& popup, const StagePackGrant& grant) {
  using Look = ItemPackRewardUI::Look;
  std::vector<Cell> cells;
  // Amounts of zero get no cell. At most four cells come before the books, and six book kinds
  // bring the total to ten, or two full rows.
  if (grant.coins > 0) cells.push_back({Look::Coin, grant.coins, ""});
  if (grant.cash > 0) cells.push_back({Look::Cash, grant.cash, ""});
  if (grant.silverTurns > 0) cells.push_back({Look::Silver, grant.silverTurns, ""});
  if (grant.metalTurns > 0) cells.push_back({Look::Metal, grant.metalTurns, ""});
  const EquipmentManager& equipment = *EquipmentManager::Instance();
  // The position in `books` is the BookType value, which selects the sprite.
  for (size_t kind = 0; kind < grant.books.size(); ++kind)
    if (grant.books[kind] > 0) cells.push_back({Look::Book, grant.books[kind], equipment.GetBookSprite(static_cast<BookType>(kind))});

  home_ui::Show(popup.originItemUIBig, false);
  home_ui::Show(popup.bigItemLook, false);
  // The caption is the catalogue name at 12 + pack, so pack 2 takes entry 14.
  home_ui::SetText(popup.txtCaption, offer_popups::Entry(stage_packs::kFirstEntry + grant.pack).name);
  ItemPackRewardUI* origin = popup.originItemUI.Get();
  engine::GameObject* content = popup.content.Get();
  if (!origin || !content) return;
  // Rounds up: 7 cells give (7 + 4) / 5 = 2 rows, and no cells give 0.
  const int rows = (static_cast<int>(cells.size()) + kPerRow - 1) / kPerRow;
  for (size_t i = 0; i < cells.size(); ++i) {
    const int row = static_cast<int>(i) / kPerRow, col = static_cast<int>(i) % kPerRow;
    // The last row may be shorter and is centred by its own count: of 7 cells, row 0 holds 5 and
    // row 1 holds 2.
    const int inRow = std::min(kPerRow, static_cast<int>(cells.size()) - row * kPerRow);
    engine::GameObject& copy = engine::Instantiate(origin->gameObject(), &content->transform());
    copy.SetActive(true);
    // For those 7 cells, row 1 has x at -54 and 54. Row 0 lies at y = 210 + 56 = 266 and row 1 at
    // 154, evenly around the middle.
    if (auto* rt = copy.GetComponent<engine::RectTransform>())
      rt->anchoredPosition = {(col - (inRow - 1) / 2.0f) * kStepX, kMiddle + ((rows - 1) / 2.0f - row) * kStepY};
    ItemPackRewardUI& cell = *copy.GetComponent<ItemPackRewardUI>();
    cell.Show(cells[i].look, cells[i].sprite);
    // Books say how many only when more than one; the currencies and turns always do.
    if (cells[i].look == Look::Book) cell.SetCounted(cells[i].amount);
    else cell.SetCountedAlways(cells[i].amount);
  }
}

}  // namespace stage_pack_reward
