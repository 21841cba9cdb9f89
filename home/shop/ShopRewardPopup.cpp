#include "home/shop/ShopRewardPopup.h"

#include "equipment/EquipmentManager.h"
#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"
#include "home/HomeUi.h"
#include "home/shop/DailyShopItem.h"
#include "services/NumberExtension.h"

ENGINE_REGISTER_COMPONENT(ItemPackRewardUI)
ENGINE_REGISTER_COMPONENT(ShopRewardPopup)

void ItemPackRewardUI::Set(Shows what, int amount) {
  home_ui::Show(coinObj, what == Shows::Coin);
  home_ui::Show(cashObj, what == Shows::Cash);
  home_ui::Show(silverObj, what == Shows::Silver);
  home_ui::Show(metalObj, what == Shows::Metal);
  home_ui::Show(bookImg, what == Shows::Book);
  home_ui::Show(itemImg, what == Shows::Item);
  home_ui::Show(border, what == Shows::Item);
  home_ui::Show(itemLook, what == Shows::Item);
  home_ui::Show(txtValue, amount > 1);
  home_ui::SetText(txtValue, "X" + NumberExtension::FormatNumber(amount));
}

void ShopRewardPopup::Describe(engine::Fields<ShopRewardPopup>& f) {
  PopupUI::Describe(f);
  f("btnClose", &ShopRewardPopup::btnClose)("content", &ShopRewardPopup::content)("originItemUI", &ShopRewardPopup::originItemUI)(
      "originItemUIBig", &ShopRewardPopup::originItemUIBig)("vfx", &ShopRewardPopup::vfx)("txtCaption", &ShopRewardPopup::txtCaption);
}

bool ShopRewardPopup::Open(const std::function<void(ShopRewardPopup&)>& setup) {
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

void ShopRewardPopup::SetupCashShopUI(int value) {
  if (originItemUIBig) originItemUIBig->Set(ItemPackRewardUI::Shows::Cash, value);
  home_ui::SetText(txtCaption, NumberExtension::FormatNumber(value) + " cash");
}

void ShopRewardPopup::ShowItem(int kind, int definition, int rankFromZero, int amount) {
  ItemPackRewardUI* cell = originItemUIBig.Get();
  const EquipmentManager& manager = *EquipmentManager::Instance();
  const IEquipment* item = EquipmentManager::Instance()->GetItemType(static_cast<IEquipment_TYPE>(kind), definition);
  if (!cell || !item) return;
  cell->Set(ItemPackRewardUI::Shows::Item, amount);
  if (cell->itemImg) cell->itemImg->sprite = item->preview;
  if (cell->border && rankFromZero < static_cast<int>(manager.rankSpritesForReward.size()))
    cell->border->sprite = manager.rankSpritesForReward[static_cast<size_t>(rankFromZero)];
  if (cell->itemLook) cell->itemLook->ShowItem(*item, rankFromZero + 1);
  home_ui::SetText(txtCaption, std::string("Rank ") + Name(static_cast<RANK_TYPE>(rankFromZero)) + " " + item->itemName);
}

void ShopRewardPopup::SetupSuperShopUI(int idTypeItem) { ShowItem(idTypeItem, 4, static_cast<int>(RANK_TYPE::S), 1); }

void ShopRewardPopup::SetupDailyItemShopUI(const DailyShopItem& item) {
  ItemPackRewardUI* cell = originItemUIBig.Get();
  if (!cell) return;
  switch (item.type) {
    case RewardDaily::Type::BOOK:
      cell->Set(ItemPackRewardUI::Shows::Book, item.bookValue);
      if (cell->bookImg) cell->bookImg->sprite = EquipmentManager::Instance()->GetBookSprite(static_cast<BookType>(item.idTypeBook));
      home_ui::SetText(txtCaption, std::string(Name(static_cast<IEquipment_TYPE>(item.idTypeBook))) + " design books");
      break;
    case RewardDaily::Type::EQUIPMENT:
      ShowItem(item.idTypeItem, item.idItem, static_cast<int>(RANK_TYPE::A), item.itemValue);
      break;
    default:
      cell->Set(ItemPackRewardUI::Shows::Nothing, 0);
      break;
  }
}

void ShopRewardPopup::SetupDailyItemEquipment(const ModelItem& item) { ShowItem(item.itemType, item.itemID, item.rank, 1); }
