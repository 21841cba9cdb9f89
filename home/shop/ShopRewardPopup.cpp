/*
 * Fills one large cell with whatever was just bought or granted. A caller goes through Open, which
 * shows the popup and then runs the caller's setup on it; the setup picks one of the Setup
 * methods. These end in Show, which selects the cell's look and amount, with equipment passing
 * through ShowItem first to find its art, rank border and caption.
 */
#include "home/shop/ShopRewardPopup.h"

#include "equipment/EquipmentManager.h"
#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"
#include "home/HomeUi.h"
#include "home/shop/DailyShopItem.h"
#include "services/NumberExtension.h"

ENGINE_REGISTER_COMPONENT(ShopRewardPopup)

void ShopRewardPopup::Describe(engine::Fields<ShopRewardPopup>& f) {
  PopupUI::Describe(f);
  f("btnClose", &ShopRewardPopup::btnClose)("content", &ShopRewardPopup::content)("originItemUI", &ShopRewardPopup::originItemUI)(
      "originItemUIBig", &ShopRewardPopup::originItemUIBig)("vfx", &ShopRewardPopup::vfx)("txtCaption", &ShopRewardPopup::txtCaption)("bigItemLook", &ShopRewardPopup::bigItemLook);
}

bool ShopRewardPopup::Open(const std::function<void(ShopRewardPopup&)>& setup) {
  // The popup has to be shown before instance() is asked for, and setup runs only if one exists.
  // On false nothing was set up, so the caller's setup code must not be relied on for anything but
  // display.
  UIHelper::ShowPopUp(POPUP_NAME::ShopRewardPopup);
  ShopRewardPopup* popup = instance();
  if (!popup) return false;
  setup(*popup);
  return true;
}

void ShopRewardPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (btnClose)
    btnClose->onClick.Connect(this, [this] {
      home_ui::Click();
      Close();
    });
  if (originItemUI) originItemUI->gameObject().SetActive(false);
}

void ShopRewardPopup::DidShowContent() {
  for (auto& effect : vfx) home_ui::Show(effect, true);
}

void ShopRewardPopup::Show(ItemPackRewardUI::Look look, int amount) {
  ItemPackRewardUI* cell = originItemUIBig.Get();
  if (!cell) return;
  cell->Show(look);
  cell->SetCounted(amount);
  home_ui::Show(bigItemLook, look == ItemPackRewardUI::Look::Item);
}

void ShopRewardPopup::SetupCashShopUI(int value) {
  Show(ItemPackRewardUI::Look::Cash, value);
  home_ui::SetText(txtCaption, NumberExtension::FormatNumber(value) + " cash");
}

void ShopRewardPopup::ShowItem(int kind, int definition, int rankFromZero, int amount) {
  ItemPackRewardUI* cell = originItemUIBig.Get();
  const EquipmentManager& manager = *EquipmentManager::Instance();
  const IEquipment* item = EquipmentManager::Instance()->GetItemType(static_cast<IEquipment_TYPE>(kind), definition);
  // An unknown kind or definition leaves the cell and caption as they were.
  if (!cell || !item) return;
  Show(ItemPackRewardUI::Look::Item, amount);
  if (cell->itemImg) cell->itemImg->sprite = item->preview;
  // A rank beyond the sprite list keeps the border the cell already has.
  if (cell->border && rankFromZero < static_cast<int>(manager.rankSpritesForReward.size()))
    cell->border->sprite = manager.rankSpritesForReward[static_cast<size_t>(rankFromZero)];
  // Ranks count from zero here but from one in bigItemLook, hence the + 1.
  if (bigItemLook) bigItemLook->ShowItem(*item, rankFromZero + 1);
  home_ui::SetText(txtCaption, std::string("Rank ") + Name(static_cast<RANK_TYPE>(rankFromZero)) + " " + item->itemName);
}

// Index 4 is the fifth definition of the kind, since definitions count from zero.
void ShopRewardPopup::SetupSuperShopUI(int idTypeItem) { ShowItem(idTypeItem, 4, static_cast<int>(RANK_TYPE::S), 1); }

void ShopRewardPopup::SetupDailyItemShopUI(const DailyShopItem& item) {
  ItemPackRewardUI* cell = originItemUIBig.Get();
  if (!cell) return;
  switch (item.type) {
    case RewardDaily::Type::BOOK:
      Show(ItemPackRewardUI::Look::Book, item.bookValue);
      // idTypeBook is read as a BookType for the sprite and as an IEquipment_TYPE for the caption,
      // so both enumerations must list the kinds in the same order.
      if (cell->bookImg) cell->bookImg->sprite = EquipmentManager::Instance()->GetBookSprite(static_cast<BookType>(item.idTypeBook));
      home_ui::SetText(txtCaption, std::string(Name(static_cast<IEquipment_TYPE>(item.idTypeBook))) + " design books");
      break;
    case RewardDaily::Type::EQUIPMENT:
      ShowItem(item.idTypeItem, item.idItem, static_cast<int>(RANK_TYPE::A), item.itemValue);
      break;
    default:
      // No look of its own: every look hidden (the cell has no experience look).
      Show(ItemPackRewardUI::Look::Exp, 0);
      break;
  }
}

// The item's rank is passed on unchanged, so it must count from zero.
void ShopRewardPopup::SetupDailyItemEquipment(const ModelItem& item) { ShowItem(item.itemType, item.itemID, item.rank, 1); }
