// The cell of one fixed daily-shop good: what it gives (books of a kind, a rank-A copy, chests),
// its price in gold or cash with the discount badge, and the bought look until the next day.
#pragma once

#include "home/shop/CaughtItemElement.h"
#include "home/shop/DailyShopItem.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class DailyShopItemUI : public engine::Component {
 public:
  engine::Ref<DailyShopItem> item;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Text> txtTitle, txtAmount, txtPrice, txtDiscount, txtIcon;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> rankBorder, chestObj, silverChest, metalChest, priceObj, coinIcon, cashIcon, discountObj, boughtObj;
  // The copy's look without art, for an equipment good.
  engine::Ref<CaughtItemBase> itemLook;

  void OnCreated() override;
  void Setup();
  void SetUIBook();
  void SetUIItem();
  void SetUIBox();
  void SetBoughtUI();
  void OnClickBuyItem();

  // "-15%" for 0.15.
  static std::string DiscountText(float discount);

  static void Describe(engine::Fields<DailyShopItemUI>& f);

 private:
  void ShowAmount(int amount);
};
