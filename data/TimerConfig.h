// The saved countdowns of the home-screen offers: each row's seconds left are stored on pause
// and quit, counted down once per second of game time while the game runs, and shortened by
// the time the game was away. Also the shared measure of that time away.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/TimerItem.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"

class TimerConfig : public Tesk_PersistentSingleton<TimerConfig> {
 public:
  // 0 newbie pack, 1 piggy bank, 2 daily reward, 3 beginner missions (scene data).
  std::vector<TimerItem> listTimer;

  void OnCreated() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

  void TimerItemInitialize(int index);
  // Catches a started row up on the time away (once per pause or quit) and starts its countdown.
  void RunTimer(int index);
  void StartTimer(int index);
  void ResetTimer(int index);
  // Whole seconds since the last pause or quit; 0 when none is stored.
  static int GetTimeOff();

  // Whether the row's countdown slot holds a routine (running or finished).
  bool HasRoutine(int index) const;

  static void Describe(engine::Fields<TimerConfig>& f) { f("listTimer", &TimerConfig::listTimer); }

 private:
  bool ValidIndex(int index) const;
  void StoreInitialisedRows();
  engine::Routine CountDown(int index);
  // A slot exists once the row was initialised in this process; it stays occupied by a finished
  // routine until ResetTimer empties it.
  std::map<int, std::optional<engine::RoutineHandle>> routines_;
};
