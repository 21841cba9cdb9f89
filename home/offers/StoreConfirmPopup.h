// The store's own question before a purchase, as a phone's store asks it: what is bought and for
// how much, Buy or Cancel. Leaving it any other way (closed, its scene gone) cancels.
#pragma once

#include <functional>
#include <string>

#include "framework/PopupUI.h"
#include "platform/services/StoreService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class StoreConfirmPopup : public PopupUI<StoreConfirmPopup> {
 public:
  engine::Ref<engine::Text> txtProduct, txtPrice;
  engine::Ref<engine::Button> btnBuy, btnCancel;

  // Opens the popup for `product`; `answered` hears the player's answer once. Without a place to
  // open it the purchase is cancelled at once.
  static void Ask(const std::string& name, const engine::StoreProduct& product, std::function<void(bool)> answered);

  void OnCreated() override;
  void OnDestroyed() override;

  static void Describe(engine::Fields<StoreConfirmPopup>& f);

 private:
  void Answer(bool confirmed);
  std::function<void(bool)> answered_;
};

// What the store asks through: the confirmation popup, with the catalogue's names.
class StoreConfirmation : public engine::StorePresenter {
 public:
  void Confirm(const engine::StoreProduct& product, std::function<void(bool)> answered) override;
};
