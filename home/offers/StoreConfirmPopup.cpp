/*
 * Asks the player to confirm a purchase and passes the answer back through a callback. Confirm
 * finds the display name, Ask opens the popup and stores the callback, and Answer delivers the
 * result. The buttons, a new question and destruction all go through Answer, which empties the
 * callback, so each question is answered once.
 */
#include "home/offers/StoreConfirmPopup.h"

#include <utility>

#include "data/GlobalConfig.h"
#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"
#include "home/HomeUi.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(StoreConfirmPopup)

void StoreConfirmPopup::Describe(engine::Fields<StoreConfirmPopup>& f) {
  PopupUI::Describe(f);
  f("txtProduct", &StoreConfirmPopup::txtProduct)("txtPrice", &StoreConfirmPopup::txtPrice)("btnBuy", &StoreConfirmPopup::btnBuy)(
      "btnCancel", &StoreConfirmPopup::btnCancel);
}

void StoreConfirmPopup::Ask(const std::string& name, const engine::StoreProduct& product, std::function<void(bool)> answered) {
  UIHelper::ShowPopUp(POPUP_NAME::StoreConfirmPopup);
  StoreConfirmPopup* popup = instance();
  if (!popup) {
    engine::Log::Warning("StoreConfirmPopup: no place to ask about " + product.id + "; the purchase is cancelled");
    answered(false);
    return;
  }
  // A question still open on a reused popup is answered first: no purchase waits for ever.
  popup->Answer(false);
  // Stored after the previous question is answered; assigning earlier would drop the old callback
  // unheard or cancel the new one.
  popup->answered_ = std::move(answered);
  home_ui::SetText(popup->txtProduct, name);
  home_ui::SetText(popup->txtPrice, product.priceText);
}

void StoreConfirmPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (btnBuy)
    btnBuy->onClick.Connect(this, [this] {
      home_ui::Click("store_confirm_buy");
      // Must come before Close: destruction answers false, which has no effect once the real
      // answer is delivered.
      Answer(true);
      Close();
    });
  if (btnCancel)
    btnCancel->onClick.Connect(this, [this] {
      home_ui::Click("store_confirm_cancel");
      Answer(false);
      Close();
    });
}

void StoreConfirmPopup::OnDestroyed() {
  // Covers every way out without a button press; after a button it finds no callback and does
  // nothing.
  Answer(false);
  PopupUI::OnDestroyed();
}

void StoreConfirmPopup::Answer(bool confirmed) {
  // The member is emptied before the call, so a callback that closes the popup or asks again can't
  // be run twice or have its new question wiped.
  if (auto answered = std::exchange(answered_, {})) answered(confirmed);
}

void StoreConfirmation::Confirm(const engine::StoreProduct& product, std::function<void(bool)> answered) {
  std::string name = product.id;
  // The product id stands in when no entry matches; if several match, the last one's name is used.
  for (const IAPProductModel& entry : GlobalConfig::Instance()->listIapProducts)
    if (entry.packId == product.id) name = entry.name;
  StoreConfirmPopup::Ask(name, product, std::move(answered));
}
