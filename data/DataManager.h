// The single entry to the player record: the two record components of the start scene and the
// five currencies, set up with their starting balances when the manager is created.
#pragma once

#include "data/CCurrency.h"
#include "data/GlobalData.h"
#include "data/UserData.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"

class DataManager : public Tesk_PersistentSingleton<DataManager> {
 public:
  engine::Ref<UserData> userData;
  engine::Ref<GlobalData> globalData;
  CoinCurrency Coin;
  MoneyCurrency Money;
  CashCurrency Cash;
  EvoTokenCurrency EvoToken;
  DiceCoinCurrency DiceCoin;

  void OnCreated() override;

  static void Describe(engine::Fields<DataManager>& f) {
    f("userData", &DataManager::userData);
    f("globalData", &DataManager::globalData);
  }
};
