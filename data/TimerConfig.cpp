#include "data/TimerConfig.h"

#include <string>

#include "data/AwayTimeLedger.h"
#include "data/FreeAdsTimer.h"
#include "data/OfflineTime.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(TimerConfig)

namespace {
// How often, in real seconds, the rows and "TimeShutdown" are stored while the game runs.
constexpr float kStoreInterval = 1.0f;
}  // namespace

void TimerConfig::OnCreated() {
  Tesk_PersistentSingleton<TimerConfig>::OnCreated();
  if (_instance.Get() != this) return;
  // The rows started when the last session stored its stamp are the ones the time away applies to.
  NoteRunningRows();
  // Without a stored stamp a row's seconds are taken as current now.
  std::string stamp = OfflineTime::AwayStamp();
  if (stamp.empty()) stamp = OfflineTime::Stamp(engine::Clock::UnixNow());
  for (int i = 0; i < static_cast<int>(listTimer.size()); ++i) {
    const TimerItem& row = listTimer[i];
    if (row.canNotBeInstantInitialized && row.IsStarted())
      parked_[i] = {engine::PlayerPrefs::GetInt(row.name, row.MaxTime()), stamp};
  }
  for (int i = 0; i < static_cast<int>(listTimer.size()); ++i) {
    if (!listTimer[i].canNotBeInstantInitialized) TimerItemInitialize(i);
  }
}

void TimerConfig::NoteRunningRows() {
  runningAtStamp_.clear();
  for (int i = 0; i < static_cast<int>(listTimer.size()); ++i)
    if (listTimer[i].IsStarted()) runningAtStamp_.insert(i);
}

void TimerConfig::Tick() {
  if (paused_) return;
  sinceStored_ += engine::Time::unscaledDeltaTime();
  if (sinceStored_ < kStoreInterval) return;
  sinceStored_ = 0;
  StoreRows();
  OfflineTime::KeepCurrent();
}

bool TimerConfig::ValidIndex(int index) const {
  if (index >= 0 && index < static_cast<int>(listTimer.size())) return true;
  engine::Log::Warning("TimerConfig: no timer row " + std::to_string(index) + " (" + std::to_string(listTimer.size()) + " rows)");
  return false;
}

int TimerConfig::GetTimeOff() { return static_cast<int>(OfflineTime::SecondsAway()); }

void TimerConfig::TimerItemInitialize(int index) {
  if (!ValidIndex(index)) return;
  TimerItem& row = listTimer[index];
  // Stored seconds of a parked row may have been kept current past the stamp the time away
  // counts from; put back what they were at that stamp, since RunTimer takes the time from it.
  if (auto parked = parked_.find(index); parked != parked_.end()) {
    const int sinceStamp = static_cast<int>(OfflineTime::SecondsSince(parked->second.stamp) - OfflineTime::SecondsAway());
    engine::PlayerPrefs::SetInt(row.name, parked->second.seconds - sinceStamp);
    parked_.erase(parked);
  }
  row.Initialize();
  routines_.try_emplace(index);
  RunTimer(index);
}

void TimerConfig::RunTimer(int index) {
  auto slot = routines_.find(index);
  if (slot == routines_.end() || !ValidIndex(index)) return;
  TimerItem& row = listTimer[index];
  if (!row.IsStarted()) return;
  // A row its owner started since then was not running while the game was away.
  if (runningAtStamp_.count(index)) row.curTime -= static_cast<int>(AwayTimeLedger::Claim("TimerConfig." + row.name));
  row.SaveTimer();
  if (!slot->second) slot->second = StartRoutine(CountDown(index));
}

void TimerConfig::StartTimer(int index) {
  auto slot = routines_.find(index);
  if (slot == routines_.end() || !ValidIndex(index)) return;
  if (listTimer[index].IsStarted() && !slot->second) slot->second = StartRoutine(CountDown(index));
}

void TimerConfig::ResetTimer(int index) {
  if (!ValidIndex(index)) return;
  listTimer[index].ResetTimer();
  if (!listTimer[index].IsStarted()) {
    runningAtStamp_.erase(index);
    parked_.erase(index);
  }
  auto slot = routines_.find(index);
  if (slot == routines_.end()) return;
  if (slot->second) StopRoutine(*slot->second);
  slot->second.reset();
}

bool TimerConfig::HasRoutine(int index) const {
  auto slot = routines_.find(index);
  return slot != routines_.end() && slot->second.has_value();
}

engine::Routine TimerConfig::CountDown(int index) {
  for (;;) {
    TimerItem& row = listTimer[index];
    if (row.curTime <= 0) {
      if (row.curTime < 0) row.isStartAwake = false;
      co_return;
    }
    co_await engine::WaitForSeconds{1};
    TimerItem& now = listTimer[index];
    now.curTime -= 1;
    if (now.OnTimerChange.HasListeners()) {
      const int hours = now.curTime / 3600;
      const int minutes = (now.curTime - 3600 * hours) / 60;
      now.OnTimerChange.Raise(hours, minutes);
    }
  }
}

// Rows never initialised in this process count nothing in memory; a parked one is stored as
// its parked seconds less the time since its stamp, so that the stored seconds of every started
// row stay current with the "TimeShutdown" stored beside them.
void TimerConfig::StoreRows() {
  for (const auto& [index, slot] : routines_) {
    if (index < static_cast<int>(listTimer.size())) listTimer[index].SaveTimer();
  }
  for (const auto& [index, parked] : parked_) {
    if (index < static_cast<int>(listTimer.size()))
      engine::PlayerPrefs::SetInt(listTimer[index].name,
                                  parked.seconds - static_cast<int>(OfflineTime::SecondsSince(parked.stamp)));
  }
}

void TimerConfig::OnAppPause(bool paused) {
  paused_ = paused;
  if (paused) {
    StoreRows();
    OfflineTime::MarkShutdown();
    NoteRunningRows();
  } else {
    sinceStored_ = 0;
    for (int i = 0; i < static_cast<int>(listTimer.size()); ++i) RunTimer(i);
  }
  if (FreeAdsTimer::HasInstance()) FreeAdsTimer::Instance()->ResetTime();
}

void TimerConfig::OnAppQuit() {
  StoreRows();
  OfflineTime::MarkShutdown();
}
