// What the offer popups share: their catalogue entry, the glow behind their art, and a buy button
// that is live only while the store knows the price.
#pragma once

#include <string>

#include "data/ConfigRecords.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace offer_popups {

// Entry `index` of the catalogue, or an empty one (logged) when the catalogue is short.
IAPProductModel Entry(int index);
// Turns the glow at `degreesPerSecond`.
void Glow(const engine::Ref<engine::Image>& glow, float degreesPerSecond);
// The button takes the entry through the store; `owner` gets `onComplete` after the grant.
void WireBuy(const engine::Ref<engine::Button>& button, engine::Component& owner, const std::string& packId,
             std::function<void(int, const std::string&)> onComplete);
void RefreshBuy(const engine::Ref<engine::Button>& button, const std::string& packId);

}  // namespace offer_popups
