// The shop reward popup for a stage pack that has already been granted: one small cell per
// reward (coins, cash, free chest turns, and design books by kind). Nothing is granted here, so
// closing the popup, a scene change or a stop while it shows loses nothing.
#pragma once

#include "home/offers/StagePackData.h"

class ShopRewardPopup;

namespace stage_pack_reward {

// Opens the reward popup with the pack's cells; false when it cannot open here.
bool Show(const StagePackGrant& grant);
void SetupItemPackUI(ShopRewardPopup& popup, const StagePackGrant& grant);

}  // namespace stage_pack_reward
