#include "data/DataManager.h"

#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(DataManager)

void DataManager::OnCreated() {
  Tesk_PersistentSingleton<DataManager>::OnCreated();
  Coin.SetupCurrency(1000);
  Money.SetupCurrency(0);
  Cash.SetupCurrency(300);
  EvoToken.SetupCurrency(0);
  DiceCoin.SetupCurrency(0);
  // A manager made without its scene (Instance() on a bare object) still needs a record to hand
  // out; the two components keep no state, so one on this object reads the same store.
  if (!userData) {
    engine::Log::Warning("DataManager: no userData set; using one on " + gameObject().name());
    userData = &gameObject().AddComponent<UserData>();
  }
  if (!globalData) {
    engine::Log::Warning("DataManager: no globalData set; using one on " + gameObject().name());
    globalData = &gameObject().AddComponent<GlobalData>();
  }
}
