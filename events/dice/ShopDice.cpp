/*
 * Keeps the coin counters of the shop and the board in step, and has each package check itself
 * against the player's cash.
 */
#include "events/dice/ShopDice.h"

#include <string>

#include "data/DataManager.h"
#include "events/dice/UIDiceManager.h"
#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(ShopDice)

void ShopDice::OnCreated() {
  Tesk_Singleton::OnCreated();
  UpdateDiceCoin();
  if (engine::Button* b = btnClose.Get())
    b->onClick.Connect(this, [this] {
      home_ui::Click();
      gameObject().SetActive(false);
    });
}

void ShopDice::UpdateDiceCoin() {
  home_ui::SetText(txtDiceCoinOwner, std::to_string(DataManager::Instance()->DiceCoin.GetValue()));
  // The board's frame shows the same balance in its own text, so both are rewritten together.
  UIDiceManager::Instance()->UpdateDice();
}

void ShopDice::UpdateUI() {
  for (const engine::Ref<ItemShopDice>& package : listPackages)
    if (ItemShopDice* item = package.Get()) item->CheckCash();
}
