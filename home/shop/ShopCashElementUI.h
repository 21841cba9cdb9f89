// One cash-pack tile of the shop: the cash it gives, its bonus and the store's price text. It is
// a priced offer: while no store is connected its button stays disabled and says so.
#pragma once

#include <string>
#include <vector>

#include "data/ConfigRecords.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class ShopCashElementUI : public engine::Component {
 public:
  static constexpr const char* kStoreClosed = "Store closed";
  static constexpr const char* kPricesLoading = "Loading...";

  engine::Ref<engine::Text> textValueCash;
  engine::Ref<engine::Text> textValueCashBonus;
  engine::Ref<engine::Text> textValueBuy;
  engine::Ref<engine::Button> btnBuy;
  std::vector<engine::Ref<engine::GameObject>> listCashIcons;
  std::string bundleId;
  IAPProductModel iAPProduct;

  void OnCreated() override;
  void SetUpShopElement(const IAPProductModel& product, int id);
  // The price text and whether the tile can be bought, as the store stands now.
  void RefreshStore();

  static void Describe(engine::Fields<ShopCashElementUI>& f) {
    f("textValueCash", &ShopCashElementUI::textValueCash)("textValueCashBonus", &ShopCashElementUI::textValueCashBonus)(
        "textValueBuy", &ShopCashElementUI::textValueBuy)("btnBuy", &ShopCashElementUI::btnBuy)(
        "listCashIcons", &ShopCashElementUI::listCashIcons);
  }
};
