// The dice shop of the board's scene: packages of dice coins for cash.
#pragma once

#include <vector>

#include "events/dice/ItemShopDice.h"
#include "framework/Tesk_Singleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class ShopDice : public TeskSDK::Singleton::Tesk_Singleton<ShopDice> {
 public:
  engine::Ref<engine::Text> txtDiceCoinOwner;
  engine::Ref<engine::Button> btnClose;
  std::vector<engine::Ref<ItemShopDice>> listPackages;

  static void Describe(engine::Fields<ShopDice>& f) {
    f("txtDiceCoinOwner", &ShopDice::txtDiceCoinOwner)("btnClose", &ShopDice::btnClose)("listPackages", &ShopDice::listPackages);
  }

  void OnCreated() override;
  void UpdateDiceCoin();
  void UpdateUI();
};
