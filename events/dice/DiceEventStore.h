// The dice event's prize pools and the board of the current lap, loaded from their assets the first
// time a board opens and kept, across scenes, for as long as the app runs: a lap's end redraws the
// board, and nothing stores it.
#pragma once

#include <string>

#include "events/dice/DicePrizes.h"
#include "framework/Tesk_Singleton.h"

class DiceEventStore : public TeskSDK::Singleton::Tesk_PersistentHumbleSingleton<DiceEventStore> {
 public:
  DataPrizzInEvent dataDice;
  DataTurnCurrent dataDiceCurrent;

  static void Describe(engine::Fields<DiceEventStore>&) {}

  // Reads the two assets on the first call of the run; later calls keep what is in memory.
  void LoadOnce(const std::string& poolsAsset, const std::string& boardAsset);

 private:
  bool loaded_ = false;
};
