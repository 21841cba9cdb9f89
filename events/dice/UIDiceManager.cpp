/*
 * Gives one free coin when the scene opens on a new day, then wires the home and shop buttons and
 * prints the balance. The shop is brought up to date each time it is opened, and its coin refresh
 * calls back into UpdateDice here.
 */
#include "events/dice/UIDiceManager.h"

#include <string>

#include "data/DataManager.h"
#include "data/DayStamp.h"
#include "home/HomeUi.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/LoadingPanel.h"

ENGINE_REGISTER_COMPONENT(UIDiceManager)

namespace {
constexpr DayStamp kFreeCoinDay{UIDiceManager::LastDayKey, UIDiceManager::LastDateKey, -1};
}

int UIDiceManager::LastDay() { return engine::PlayerPrefs::GetInt(LastDayKey, -1); }

void UIDiceManager::OnCreated() {
  Tesk_Singleton::OnCreated();
  if (kFreeCoinDay.IsNewDay()) {
    // UpdateDice runs at the end of this method, so the first number shown already includes the
    // free coin.
    kFreeCoinDay.Mark();
    DataManager::Instance()->DiceCoin.Add(1, "");
  }
  if (engine::Button* b = btnHome.Get())
    b->onClick.Connect(this, [this] {
      // A second tap while the scene is on its way out would ask for Home again.
      if (leaving_) return;
      leaving_ = true;
      home_ui::Click();
      LoadingPanel::Instance()->GotoScene("Home", {});
    });
  if (engine::Button* b = btnShopDice.Get()) b->onClick.Connect(this, [this] { ActiveShopDice(); });
  UpdateDice();
}

void UIDiceManager::UpdateDice() {
  home_ui::SetText(txtDiceCoin, std::to_string(DataManager::Instance()->DiceCoin.GetValue()));
}

void UIDiceManager::ActiveShopDice() {
  ShopDice* shop = shopDice.Get();
  if (!shop) return;
  shop->gameObject().SetActive(true);
  // Prices follow the cash balance as it is now, not as it was when the shop was first opened.
  shop->UpdateDiceCoin();
  shop->UpdateUI();
}

void UIDiceManager::SetActiveBack(bool isActive) { home_ui::Show(btnHome, isActive); }
