// What one row of the talent list shows: its four slots with their abilities, and the rewarded
// videos that upgrade any slot of its level.
#pragma once

#include <vector>

#include "data/ConfigRecords.h"

struct EvoSlotsData {
  int rankIndex = 0;  // the ability's index within its row, from 0
  AbilitiesPlayerModel abilityModel;
};

struct EvoCellViewData {
  std::vector<EvoSlotsData> slotDatas;
  int rewardAdsRequire = 0;
};
