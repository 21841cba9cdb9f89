// One package of the dice shop: an amount of dice coins for a price in cash.
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class ItemShopDice : public engine::Component {
 public:
  int amount = 1;
  int priceCash = 10;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Text> txtPrice, txtAmountDiceCoin;

  static void Describe(engine::Fields<ItemShopDice>& f) {
    f("amount", &ItemShopDice::amount)("priceCash", &ItemShopDice::priceCash)("btnBuy", &ItemShopDice::btnBuy)(
        "txtPrice", &ItemShopDice::txtPrice)("txtAmountDiceCoin", &ItemShopDice::txtAmountDiceCoin);
  }

  void OnCreated() override;
  // The price reads white when the cash balance covers it, red when not.
  void CheckCash();
  void OnClickedButtonBuy();
};
