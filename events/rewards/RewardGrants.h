// The one way the rewards of missions, quests, the login calendar, the grant track and the
// adventure popup reach the player: currencies through the data layer's balances (each gain
// logged like any earning), chests, equipment and design books through their owners. A grant that
// answers false gave nothing, and its caller keeps the reward claimable.
#pragma once

#include <string>

#include "home/shop/CaughtItemsPopup.h"

class RewardGrants {
 public:
  using Box = CaughtItemsPopup::SupplyBoxType;

  // As the top bar adds without its animation: the balance, then the gain reported to the
  // beginner missions.
  static void AddCoin(int amount, const std::string& source);
  static void AddGem(int amount, const std::string& source);
  // Straight to the balance: not counted by the beginner missions.
  static void AddCoinDirect(int amount, const std::string& source);
  static void AddCashDirect(int amount, const std::string& source);

  // A chest of `pulls` pulls, rolled, granted and shown; false when no chest could be opened here
  // (no "Popups" object in the scene).
  static bool OpenSupplyBox(Box box, int pulls, bool isDailyShop);
  // One copy of a definition of a kind (gun 0 .. shoe 5), rank counted from 1 (C = 1).
  static bool AddEquipment(int kind, int definition, int rankFromOne, int level);
  static bool AddBooks(int kind, int count);
  // The code of the kind's equipped copy ((rank + 1) x 100 + level); 0 when none.
  static int EquippedCopy(int kind);
};
