#include "events/rewards/RewardGrants.h"

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "events/EventsLinks.h"

void RewardGrants::AddCoin(int amount, const std::string& source) {
  AddCoinDirect(amount, source);
  if (amount >= 0) GlobalConfig::Instance()->beginnerMission.helper.CheckGoldObtain(amount);
}

void RewardGrants::AddGem(int amount, const std::string& source) {
  AddCashDirect(amount, source);
  if (amount >= 0) GlobalConfig::Instance()->beginnerMission.helper.CheckCashObtain(amount);
}

void RewardGrants::AddCoinDirect(int amount, const std::string& source) { DataManager::Instance()->Coin.Add(amount, source); }
void RewardGrants::AddCashDirect(int amount, const std::string& source) { DataManager::Instance()->Cash.Add(amount, source); }

bool RewardGrants::OpenSupplyBox(Box box, int pulls, bool isDailyShop) {
  return EventsLinks::openSupplyBox(static_cast<int>(box), pulls, isDailyShop);
}

bool RewardGrants::AddEquipment(int kind, int definition, int rankFromOne, int level) {
  return EventsLinks::addEquipment(kind, definition, rankFromOne, level);
}

bool RewardGrants::AddBooks(int kind, int count) { return EventsLinks::addBooks(kind, count); }

int RewardGrants::EquippedCopy(int kind) { return EventsLinks::equippedCopy(kind); }
