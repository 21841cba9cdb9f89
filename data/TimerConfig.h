// The saved countdowns of the home-screen offers: each row's seconds left are counted down once
// per second of game time while the game runs, stored on pause and quit and once a second of
// real time (with "TimeShutdown", so a crash loses a second or two), and shortened by the time
// the game was away, for the rows that were running then. Also the shared measure of that time.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/TimerItem.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"

class TimerConfig : public Tesk_PersistentSingleton<TimerConfig> {
 public:
  // 0 newbie pack, 1 piggy bank, 2 daily reward, 3 beginner missions (scene data).
  std::vector<TimerItem> listTimer;

  void OnCreated() override;
  void Tick() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

  void TimerItemInitialize(int index);
  // Catches a started row up on the time away (once per pause or quit, and only when the row
  // was running then) and starts its countdown.
  void RunTimer(int index);
  void StartTimer(int index);
  void ResetTimer(int index);
  // Whole seconds since the last pause or quit; 0 when none is stored.
  static int GetTimeOff();

  // Whether the row's countdown slot holds a routine (running or finished).
  bool HasRoutine(int index) const;

  static void Describe(engine::Fields<TimerConfig>& f) { f("listTimer", &TimerConfig::listTimer); }

 private:
  // Seconds a started row had stored when the launch found it, and the stamp they were current at.
  struct Parked {
    int seconds = 0;
    std::string stamp;
  };

  bool ValidIndex(int index) const;
  // Every started row's seconds, current as of now: counting rows as they stand, rows not
  // initialised yet as parked minus the time since their stamp.
  void StoreRows();
  void NoteRunningRows();
  engine::Routine CountDown(int index);
  // A slot exists once the row was initialised in this process; it stays occupied by a finished
  // routine until ResetTimer empties it.
  std::map<int, std::optional<engine::RoutineHandle>> routines_;
  std::map<int, Parked> parked_;
  // Rows that were running when the stamp the time away counts from was written.
  std::set<int> runningAtStamp_;
  float sinceStored_ = 0;
  bool paused_ = false;
};
