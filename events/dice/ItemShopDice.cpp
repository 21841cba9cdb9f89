/*
 * Sells dice coins for cash: the click takes the price first and adds the coins only once the
 * balance has confirmed it, then has the shop refresh.
 */
#include "events/dice/ItemShopDice.h"

#include <string>

#include "data/DataManager.h"
#include "events/dice/ShopDice.h"
#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(ItemShopDice)

void ItemShopDice::OnCreated() {
  if (engine::Button* b = btnBuy.Get()) b->onClick.Connect(this, [this] { OnClickedButtonBuy(); });
  home_ui::SetText(txtAmountDiceCoin, std::to_string(amount));
  home_ui::SetText(txtPrice, std::to_string(priceCash));
  CheckCash();
}

void ItemShopDice::CheckCash() {
  const bool affordable = DataManager::Instance()->Cash.IsCanMinus(priceCash);
  home_ui::SetColor(txtPrice, affordable ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
}

void ItemShopDice::OnClickedButtonBuy() {
  DataManager* data = DataManager::Instance();
  // A negative price is refused, since subtracting it would raise the balance.
  if (priceCash < 0 || !data->Cash.IsCanMinus(priceCash)) return;
  // A spend, counted as one: the balance refuses what it does not hold.
  bool paid = false;
  // The answer is read on the next line, so it must arrive before Minus returns.
  data->Cash.Minus(priceCash, "", [&paid](bool ok) { paid = ok; });
  if (!paid) return;
  home_ui::Click();
  data->DiceCoin.Add(amount, "");
  ShopDice* shop = ShopDice::Instance();
  shop->UpdateDiceCoin();
  shop->UpdateUI();
}
