// What a purchase or a grant gave, in one big cell: cash, a super item, a daily-shop good or a
// tailored daily-shop item, with the amount when there is more than one.
#pragma once

#include <functional>
#include <vector>

#include "data/ConfigRecords.h"
#include "framework/PopupUI.h"
#include "battle/results/ItemPackRewardUI.h"
#include "home/shop/CaughtItemElement.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class DailyShopItem;

class ShopRewardPopup : public PopupUI<ShopRewardPopup> {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::GameObject> content;
  engine::Ref<ItemPackRewardUI> originItemUI;
  engine::Ref<ItemPackRewardUI> originItemUIBig;
  // The big cell's item without art (rank colour, kind, rank letter).
  engine::Ref<CaughtItemBase> bigItemLook;
  std::vector<engine::Ref<engine::GameObject>> vfx;
  // What the big cell is, in words.
  engine::Ref<engine::Text> txtCaption;
  std::vector<int> arr1 = std::vector<int>(6, 0);

  // Opens the popup and hands it to `setup`; false when it cannot be opened here.
  static bool Open(const std::function<void(ShopRewardPopup&)>& setup);

  void OnCreated() override;
  void DidShowContent() override;

  void SetupCashShopUI(int value);
  void SetupSuperShopUI(int idTypeItem);
  void SetupDailyItemShopUI(const DailyShopItem& item);
  void SetupDailyItemEquipment(const ModelItem& item);

  static void Describe(engine::Fields<ShopRewardPopup>& f);

 private:
  void Show(ItemPackRewardUI::Look look, int amount);
  void ShowItem(int kind, int definition, int rankFromZero, int amount);
};
