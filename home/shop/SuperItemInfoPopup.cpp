/*
 * Shows the details of one super item and starts its purchase. The popup installs SetupUI as the
 * callback of the shop tiles, so a tap on a tile delivers the kind and price text. SetupUI
 * remembers the kind in id, and OnClickBuy later turns that id into a catalogue entry for the
 * store.
 */
#include "home/shop/SuperItemInfoPopup.h"

#include "data/GlobalConfig.h"
#include "home/HomeUi.h"
#include "home/offers/IAPHelper.h"
#include "home/shop/ShopCashElementUI.h"
#include "home/shop/SuperEquipmentShopManager.h"
#include "home/shop/SuperItemShopUIElement.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(SuperItemInfoPopup)

namespace {
// The definition every super item is: the fifth of its kind.
constexpr int kSuperDefinition = 4;
}  // namespace

void SuperItemInfoPopup::Describe(engine::Fields<SuperItemInfoPopup>& f) {
  PopupUI::Describe(f);
  f("listUI", &SuperItemInfoPopup::listUI)("ranks", &SuperItemInfoPopup::ranks)("txtDescript", &SuperItemInfoPopup::txtDescript)(
      "closeButton", &SuperItemInfoPopup::closeButton)("buyButton", &SuperItemInfoPopup::buyButton)(
      "atkBox", &SuperItemInfoPopup::atkBox)("hpBox", &SuperItemInfoPopup::hpBox)("txtValue", &SuperItemInfoPopup::txtValue)(
      "txtName", &SuperItemInfoPopup::txtName)("previewItem", &SuperItemInfoPopup::previewItem)(
      "txtPrice", &SuperItemInfoPopup::txtPrice);
}

void SuperItemInfoPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  // The callback is static but captures this popup, so OnDeactivated empties it again; a leftover
  // one could call into a popup that no longer exists.
  SuperItemShopUIElement::OnClickBuySuperItem = [this](int kind, const std::string& price) { SetupUI(kind, price); };
  if (closeButton)
    closeButton->onClick.Connect(this, [this] {
      home_ui::Click();
      Close();
    });
  if (buyButton) buyButton->onClick.Connect(this, [this] { OnClickBuy(); });
}

void SuperItemInfoPopup::OnDeactivated() {
  if (IsStripped()) return;
  SuperItemShopUIElement::OnClickBuySuperItem = {};
}

void SuperItemInfoPopup::SetupUI(int kind, const std::string& strPrice) {
  home_ui::SetText(txtPrice, strPrice.empty() ? ShopCashElementUI::kPricesLoading : strPrice);
  // Nothing is sold at a price the player has not seen.
  if (buyButton) buyButton->SetInteractable(!strPrice.empty());
  // Stored before the lookup, so OnClickBuy refers to the kind asked for last, even if it proves
  // invalid.
  id = kind;
  const IEquipment* shown = kind >= 0 && kind < SuperEquipmentShopManager::kTiles
                                ? EquipmentManager::Instance()->GetItemType(static_cast<IEquipment_TYPE>(kind), kSuperDefinition)
                                : nullptr;
  item = DefinitionRef(shown);
  if (!shown) {
    engine::Log::Error("SuperItemInfoPopup: kind " + std::to_string(kind) + " has no super item to show");
    // Needed besides the price test above: a known price would otherwise leave the button enabled
    // for a kind with no item. The remaining fields keep their previous contents.
    if (buyButton) buyButton->SetInteractable(false);
    return;
  }
  // Anything that is not an HP item is shown as attack, so exactly one of the two boxes is
  // visible.
  const bool attack = shown->stats_type() != EQUIPMENT_STATS::HP;
  home_ui::Show(atkBox, attack);
  home_ui::Show(hpBox, !attack);
  statsValue = shown->GetStatsWithRankAndLevel(kShownRank, kShownLevel);
  home_ui::SetText(txtValue, "+" + std::to_string(statsValue));
  if (engine::Image* preview = previewItem.Get()) preview->sprite = shown->preview;
  home_ui::SetText(txtName, shown->itemName);
  home_ui::SetText(txtDescript, shown->Description);
  InfomationItemUI::SetupRows(listUI, ranks, *shown, statsValue, kShownRank);
}

void SuperItemInfoPopup::OnClickBuy() {
  home_ui::Click("shop_super_item_buy");
  const std::vector<IAPProductModel>& catalogue = GlobalConfig::Instance()->listIapProducts;
  // Catalogue entries follow the order of the kinds: kind 2 is entry 6 + 2 = 8. The id and the
  // catalogue size are both checked before the entry is used.
  const int entry = SuperEquipmentShopManager::kFirstEntry + id;
  // The store asks, takes the payment and grants; the popup has done its part.
  if (id >= 0 && id < SuperEquipmentShopManager::kTiles && entry < static_cast<int>(catalogue.size()))
    if (!IAPHelper::Instance()->BuyProductID(catalogue[static_cast<size_t>(entry)].packId, this)) return;
  // Reached when the store accepts the request, or when there is no valid entry to buy. If
  // BuyProductID returns false the popup stays open, so the player can try again.
  Close();
}
