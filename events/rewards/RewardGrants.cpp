/*
 * Routes rewards to whatever owns them: balances in DataManager, boxes in CaughtItemsPopup,
 * equipment and books in EquipmentManager. AddCoin and AddGem hand over to TopUI when it exists
 * and otherwise do the balance and mission steps here, while the Direct variants change the
 * balance and refresh the bar. The bool results pass failure back to the caller.
 */
#include "events/rewards/RewardGrants.h"

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "equipment/EquipmentManager.h"
#include "home/TopUI.h"
#include "home/shop/CaughtItemsPopup.h"
#include "platform/engine/Log.h"

namespace {
// Valid kinds run from 0 to 5; the grants check this before casting to an enum.
constexpr int kKinds = 6;
}

void RewardGrants::AddCoin(int amount, const std::string& source) {
  // The home scene's bar shows the change; elsewhere the balance and the missions hear it alone.
  if (TopUI::HasInstance()) {
    TopUI::Instance()->AddCoin(amount, source);
    // Returning here keeps the amount from being added a second time below.
    return;
  }
  AddCoinDirect(amount, source);
  // A negative amount still changes the balance but is not reported as a gain.
  if (amount >= 0) GlobalConfig::Instance()->beginnerMission.helper.CheckGoldObtain(amount);
}

void RewardGrants::AddGem(int amount, const std::string& source) {
  if (TopUI::HasInstance()) {
    TopUI::Instance()->AddGem(amount, source);
    return;
  }
  AddCashDirect(amount, source);
  if (amount >= 0) GlobalConfig::Instance()->beginnerMission.helper.CheckCashObtain(amount);
}

void RewardGrants::AddCoinDirect(int amount, const std::string& source) {
  DataManager::Instance()->Coin.Add(amount, source);
  if (TopUI::HasInstance()) TopUI::Instance()->UpdateCoin();
}

void RewardGrants::AddCashDirect(int amount, const std::string& source) {
  DataManager::Instance()->Cash.Add(amount, source);
  if (TopUI::HasInstance()) TopUI::Instance()->UpdateCash();
}

bool RewardGrants::OpenSupplyBox(Box box, int pulls, bool isDailyShop) {
  if (pulls <= 0) return false;
  return CaughtItemsPopup::Open(box, pulls, isDailyShop);
}

bool RewardGrants::AddEquipment(int kind, int definition, int rankFromOne, int level) {
  if (kind < 0 || kind >= kKinds) return false;
  IEquipment* item = EquipmentManager::Instance()->GetItemType(static_cast<IEquipment_TYPE>(kind), definition);
  // A definition number the kind does not have yields null; it is logged and nothing is granted.
  if (!item) {
    engine::Log::Warning("RewardGrants: kind " + std::to_string(kind) + " has no definition " + std::to_string(definition));
    return false;
  }
  return item->AddItem(RankFromOne(rankFromOne), level);
}

bool RewardGrants::AddBooks(int kind, int count) {
  if (kind < 0 || kind >= kKinds || count <= 0) return false;
  EquipmentManager::Instance()->AddBook(static_cast<BookType>(kind), count);
  return true;
}

int RewardGrants::EquippedCopy(int kind) {
  int index = -1;
  const IEquipment* worn = EquipmentManager::Instance()->GetEquippedItem(static_cast<IEquipment_TYPE>(kind), &index);
  // With nothing worn the answer is 0, which no real copy shares, since a code starts at 100: rank
  // 2 at level 7 reads 307.
  return worn ? worn->CodeAt(index) : 0;
}
