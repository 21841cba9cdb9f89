/*
 * Holds the steps the offer popups have in common: currency grants, catalogue lookup, the turning
 * glow and the buy button. A tap on a wired button goes to IAPHelper with the pack id and the
 * completion to run. RefreshBuy alone decides whether that button can be tapped, so a popup can
 * call it again when prices may have arrived.
 */
#include "home/offers/OfferPopups.h"

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "home/TopUI.h"
#include "home/HomeUi.h"
#include "home/offers/IAPHelper.h"
#include "home/offers/LightRotate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace offer_popups {

void AddCash(int value, const std::string& source) {
  if (TopUI::HasInstance()) TopUI::Instance()->AddGem(value, source, {}, false);
  else DataManager::Instance()->Cash.Add(value, source);
}

void AddGold(int value, const std::string& source) {
  if (TopUI::HasInstance()) TopUI::Instance()->AddCoin(value, source, {}, false);
  else DataManager::Instance()->Coin.Add(value, source);
}

IAPProductModel Entry(int index) {
  const auto& catalogue = GlobalConfig::Instance()->listIapProducts;
  // Checked as a signed int, since a negative index would turn into a huge position after the
  // cast.
  if (index < 0 || index >= static_cast<int>(catalogue.size())) {
    engine::Log::Error("Offer popup: the catalogue has no entry " + std::to_string(index));
    return {};
  }
  return catalogue[static_cast<size_t>(index)];
}

void Glow(const engine::Ref<engine::Image>& glow, float degreesPerSecond) {
  if (!glow || degreesPerSecond <= 0) return;
  engine::GameObject& go = glow->gameObject();
  LightRotate* turn = go.GetComponent<LightRotate>();
  // An existing rotator is reused, so a second call changes its pace instead of adding another one
  // to the same object.
  if (!turn) turn = &go.AddComponent<LightRotate>();
  // Speed becomes time per turn: 30 degrees a second gives 360 / 30 = 12 seconds.
  turn->secondsPerTurn = 360.0f / degreesPerSecond;
}

void WireBuy(const engine::Ref<engine::Button>& button, engine::Component& owner, const std::string& packId,
             std::function<void(int, const std::string&)> onComplete) {
  if (!button) return;
  engine::Component* self = &owner;
  // The pack id and the completion are captured by value, because the tap comes long after the
  // caller's arguments are gone.
  button->onClick.Connect(&owner, [self, packId, onComplete] {
    home_ui::Click("offer_buy");
    IAPHelper::Instance()->BuyProductID(packId, self, onComplete);
  });
  RefreshBuy(button, packId);
}

void RefreshBuy(const engine::Ref<engine::Button>& button, const std::string& packId) {
  if (button) button->SetInteractable(!packId.empty() && IAPHelper::Instance()->PricesKnown());
}

}  // namespace offer_popups
