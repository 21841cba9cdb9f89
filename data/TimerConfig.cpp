#include "data/TimerConfig.h"

#include <string>

#include "data/AwayTimeLedger.h"
#include "data/FreeAdsTimer.h"
#include "data/OfflineTime.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(TimerConfig)

void TimerConfig::OnCreated() {
  Tesk_PersistentSingleton<TimerConfig>::OnCreated();
  if (_instance.Get() != this) return;
  for (int i = 0; i < static_cast<int>(listTimer.size()); ++i) {
    if (!listTimer[i].canNotBeInstantInitialized) TimerItemInitialize(i);
  }
}

bool TimerConfig::ValidIndex(int index) const {
  if (index >= 0 && index < static_cast<int>(listTimer.size())) return true;
  engine::Log::Warning("TimerConfig: no timer row " + std::to_string(index) + " (" + std::to_string(listTimer.size()) + " rows)");
  return false;
}

int TimerConfig::GetTimeOff() { return static_cast<int>(OfflineTime::SecondsAway()); }

void TimerConfig::TimerItemInitialize(int index) {
  if (!ValidIndex(index)) return;
  listTimer[index].Initialize();
  routines_.try_emplace(index);
  RunTimer(index);
}

void TimerConfig::RunTimer(int index) {
  auto slot = routines_.find(index);
  if (slot == routines_.end() || !ValidIndex(index)) return;
  TimerItem& row = listTimer[index];
  if (!row.IsStarted()) return;
  row.curTime -= static_cast<int>(AwayTimeLedger::Claim("TimerConfig." + row.name));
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

// Rows never initialised in this process hold no count of their own: storing them would
// overwrite their saved seconds.
void TimerConfig::StoreInitialisedRows() {
  for (const auto& [index, slot] : routines_) {
    if (index < static_cast<int>(listTimer.size())) listTimer[index].SaveTimer();
  }
}

void TimerConfig::OnAppPause(bool paused) {
  if (paused) {
    OfflineTime::MarkShutdown();
    StoreInitialisedRows();
  } else {
    for (int i = 0; i < static_cast<int>(listTimer.size()); ++i) RunTimer(i);
  }
  if (FreeAdsTimer::HasInstance()) FreeAdsTimer::Instance()->ResetTime();
}

void TimerConfig::OnAppQuit() {
  StoreInitialisedRows();
  OfflineTime::MarkShutdown();
}
