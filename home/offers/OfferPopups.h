// What the offer popups share: their catalogue entry, the glow behind their art, and a buy button
// that is live only while the store knows the price.
#pragma once

#include <functional>
#include <string>

#include "data/ConfigRecords.h"
#include "home/HomeUi.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace offer_popups {

// Currency grants: through the top bar when the hub shows one (its numbers follow at once,
// without the flying coins), else straight to the balance.
void AddCash(int value, const std::string& source);
void AddGold(int value, const std::string& source);

// Entry `index` of the catalogue, or an empty one (logged) when the catalogue is short.
IAPProductModel Entry(int index);
// Turns the glow at `degreesPerSecond`.
void Glow(const engine::Ref<engine::Image>& glow, float degreesPerSecond);
// The button takes the entry through the store; `owner` gets `onComplete` after the grant.
void WireBuy(const engine::Ref<engine::Button>& button, engine::Component& owner, const std::string& packId,
             std::function<void(int, const std::string&)> onComplete);
void RefreshBuy(const engine::Ref<engine::Button>& button, const std::string& packId);

// The glowing pack popups: glow, close button, and the buy button of catalogue entry `index`,
// whose completion is the popup's OnCompleteBuyPack. Returns the entry.
template <class P>
IAPProductModel SetUpPack(P& popup, int index) {
  Glow(popup.glowImage, popup.rotationSpeed);
  if (popup.btnClose)
    popup.btnClose->onClick.Connect(&popup, [&popup] {
      home_ui::Click();
      popup.Close();
    });
  IAPProductModel entry = Entry(index);
  WireBuy(popup.btnBuy, popup, entry.packId, [&popup](int id, const std::string& src) { popup.OnCompleteBuyPack(id, src); });
  return entry;
}

}  // namespace offer_popups
