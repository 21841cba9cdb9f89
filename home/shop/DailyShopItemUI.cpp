/*
 * Shows one daily good as a card and sells it. Setup fills in what all goods share and then lets
 * one method per type choose the pictures; it reads the good's current state, so
 * DailyShopItem::SetupItem has to run first. A press on the buy button charges the currency,
 * records the purchase and lets the good deliver itself, after which the card is marked as bought.
 * Payment comes before delivery, and a failed payment changes nothing on the good.
 */
#include "home/shop/DailyShopItemUI.h"

#include <cmath>
#include <cstdio>

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/QuestNames.h"
#include "data/UserData.h"
#include "equipment/EquipmentManager.h"
#include "home/HomeUi.h"
#include "home/TopUI.h"
#include "home/shop/CaughtItemsPopup.h"
#include "home/shop/ShopLinks.h"
#include "home/shop/ShopRewardPopup.h"
#include "services/AnalyticHelperCore.h"

ENGINE_REGISTER_COMPONENT(DailyShopItemUI)

using Type = RewardDaily::Type;

void DailyShopItemUI::Describe(engine::Fields<DailyShopItemUI>& f) {
  f("item", &DailyShopItemUI::item)("btnBuy", &DailyShopItemUI::btnBuy)("txtTitle", &DailyShopItemUI::txtTitle)(
      "txtAmount", &DailyShopItemUI::txtAmount)("txtPrice", &DailyShopItemUI::txtPrice)("txtDiscount", &DailyShopItemUI::txtDiscount)(
      "txtIcon", &DailyShopItemUI::txtIcon)("icon", &DailyShopItemUI::icon)("rankBorder", &DailyShopItemUI::rankBorder)(
      "chestObj", &DailyShopItemUI::chestObj)("silverChest", &DailyShopItemUI::silverChest)("metalChest", &DailyShopItemUI::metalChest)(
      "priceObj", &DailyShopItemUI::priceObj)("coinIcon", &DailyShopItemUI::coinIcon)("cashIcon", &DailyShopItemUI::cashIcon)(
      "discountObj", &DailyShopItemUI::discountObj)("boughtObj", &DailyShopItemUI::boughtObj)("itemLook", &DailyShopItemUI::itemLook);
}

void DailyShopItemUI::OnCreated() {
  if (btnBuy) btnBuy->onClick.Connect(this, [this] { OnClickBuyItem(); });
}

// Rounds to a tenth of a percent, which also removes float noise, and %g drops a needless ".0":
// 0.15 gives "-15%" and 0.125 gives "-12.5%".
std::string DailyShopItemUI::DiscountText(float discount) {
  char text[16];
  std::snprintf(text, sizeof text, "%g", std::round(discount * 1000) / 10);
  return std::string("-") + text + "%";
}

// The amount is shown from two upwards; a single piece carries no "X1".
void DailyShopItemUI::ShowAmount(int amount) {
  home_ui::Show(txtAmount, amount > 1);
  home_ui::SetText(txtAmount, "X" + std::to_string(amount));
}

void DailyShopItemUI::Setup() {
  DailyShopItem* good = item.Get();
  if (!good) return;
  // The price is hidden by the list price, not by the discounted one.
  home_ui::Show(priceObj, good->price != 0);
  home_ui::Show(discountObj, good->discountVal != 0);
  home_ui::SetText(txtDiscount, DiscountText(good->discountVal));
  // The same SalePrice is charged in OnClickBuyItem, so the card and the payment agree.
  home_ui::SetText(txtPrice, std::to_string(good->SalePrice()));
  home_ui::Show(coinIcon, good->isBuyCoin);
  home_ui::Show(cashIcon, !good->isBuyCoin);
  home_ui::SetText(txtTitle, good->nameItem);
  SetBoughtUI();
  // Runs after the common part because SetUIBox replaces the title set above.
  switch (good->type) {
    case Type::BOOK: SetUIBook(); break;
    case Type::EQUIPMENT: SetUIItem(); break;
    case Type::BOX: SetUIBox(); break;
    default: break;
  }
}

// Like its two siblings, this method sets icon, itemLook, rankBorder and chestObj each time, so a
// card set up again for another type keeps no picture of the old one. It uses item unchecked;
// Setup has tested it.
void DailyShopItemUI::SetUIBook() {
  const DailyShopItem& good = *item;
  home_ui::Show(icon, true);
  // idTypeBook serves as a BookType here and as an IEquipment_TYPE for the name below, so the two
  // enums have to number their kinds alike.
  if (icon) icon->sprite = EquipmentManager::Instance()->GetBookSprite(static_cast<BookType>(good.idTypeBook));
  home_ui::SetText(txtIcon, std::string(Name(static_cast<IEquipment_TYPE>(good.idTypeBook))) + "\nbooks");
  home_ui::Show(itemLook, false);
  home_ui::Show(rankBorder, false);
  home_ui::Show(chestObj, false);
  ShowAmount(good.bookValue);
}

void DailyShopItemUI::SetUIItem() {
  // The definition was rolled with the day and is stored with the good: what shows is what sells.
  const DailyShopItem& good = *item;
  const IEquipment* definition = EquipmentManager::Instance()->GetItemType(static_cast<IEquipment_TYPE>(good.idTypeItem), good.idItem);
  home_ui::Show(icon, false);
  // When no definition is found the look is hidden, while the border and the amount still show.
  home_ui::Show(itemLook, definition != nullptr);
  if (definition && itemLook) itemLook->ShowItem(*definition, RankFromOne(RANK_TYPE::A).value);
  home_ui::Show(rankBorder, true);
  home_ui::Show(chestObj, false);
  ShowAmount(good.itemValue);
}

void DailyShopItemUI::SetUIBox() {
  const DailyShopItem& good = *item;
  home_ui::Show(icon, false);
  home_ui::Show(itemLook, false);
  home_ui::Show(chestObj, true);
  const bool silver = good.boxType != 0;
  home_ui::SetText(txtTitle, silver ? "SILVER BOX" : "METAL BOX");
  home_ui::Show(silverChest, silver);
  home_ui::Show(metalChest, !silver);
  home_ui::Show(rankBorder, false);
  ShowAmount(good.valueBox);
}

// Reads the flag from the good, so it has to be called after AddItem to show a purchase. A card
// without a good counts as not bought.
void DailyShopItemUI::SetBoughtUI() {
  const bool bought = item && item->isBuy;
  home_ui::Show(boughtObj, bought);
  if (btnBuy) btnBuy->SetInteractable(!bought);
}

void DailyShopItemUI::OnClickBuyItem() {
  home_ui::Click("dailyshop_buy_item");
  DailyShopItem* good = item.Get();
  // A good already bought is turned away here as well, so a press that gets past the disabled
  // button is not charged twice.
  if (!good || good->isBuy) return;
  // A chest good opens the chest popup: it is not paid for where that popup cannot open.
  if (good->type == Type::BOX && !CaughtItemsPopup::CanOpen()) return;
  const int charge = good->SalePrice();
  // The cast gives both branches the type CCurrency, which lets one non-const reference stand for
  // either purse.
  CCurrency& currency = good->isBuyCoin ? DataManager::Instance()->Coin : static_cast<CCurrency&>(DataManager::Instance()->Cash);
  bool paid = false;
  // The callback sets a local variable that is read on the next line, so Minus must call it before
  // it returns.
  currency.Minus(charge, good->isBuyCoin ? "shop_design_item" : "shop_box", [&paid](bool ok) { paid = ok; });
  if (!paid) {
    // The first argument names the currency, 0 for coins and 1 for cash; the second is what is
    // missing, for example 120 - 90 = 30.
    ShopLinks::shortfall(good->isBuyCoin ? 0 : 1, charge - currency.GetValue());
    return;
  }
  // Only cash counts towards the total spent; a purchase with coins leaves it alone.
  if (!good->isBuyCoin) {
    UserData& user = *DataManager::Instance()->userData;
    user.SetTotalCashSpend(user.TotalCashSpend() + charge);
  }
  AnalyticHelperCore::LogEvent("Shop_Daily", "Where", good->nameItem);
  GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Daily, DAILY_NAME::BuyItemAtShop, 1);
  GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Weekly, WEEK_NAME::PurchaseItems, 1);
  // This sets isBuy and saves it, and for a chest it also asks for the chest popup. SetBoughtUI
  // follows because it reads that flag.
  good->AddItem();
  SetBoughtUI();
  if (TopUI::HasInstance()) good->isBuyCoin ? TopUI::Instance()->UpdateCoin() : TopUI::Instance()->UpdateCash();
  // A chest shows its items in its own reveal; the other goods in the reward popup.
  if (good->type != Type::BOX) ShopRewardPopup::Open([good](ShopRewardPopup& popup) { popup.SetupDailyItemShopUI(*good); });
}
