// The frame of the dice-board scene: the dice-coin counter, the way home, the dice shop, and the
// free dice coin given once a day when the scene opens.
#pragma once

#include "events/dice/ShopDice.h"
#include "framework/Tesk_Singleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class UIDiceManager : public TeskSDK::Singleton::Tesk_Singleton<UIDiceManager> {
 public:
  static constexpr const char* LastDayKey = "LastDayDice";
  static constexpr const char* LastDateKey = "LastDayDiceDate";

  engine::Ref<engine::Text> txtDiceCoin;
  engine::Ref<engine::Button> btnHome, btnShopDice;
  engine::Ref<ShopDice> shopDice;

  static void Describe(engine::Fields<UIDiceManager>& f) {
    f("txtDiceCoin", &UIDiceManager::txtDiceCoin)("btnHome", &UIDiceManager::btnHome)("btnShopDice", &UIDiceManager::btnShopDice)(
        "shopDice", &UIDiceManager::shopDice);
  }

  void OnCreated() override;
  // The day of the month the free coin was last given; -1 before the first.
  static int LastDay();
  void UpdateDice();
  void ActiveShopDice();
  void SetActiveBack(bool isActive);

 private:
  bool leaving_ = false;  // the way home was taken; the scene is on its way out
};
