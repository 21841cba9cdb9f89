// One saved countdown measured in days (newbie pack, piggy bank, daily reward, beginner
// missions): its seconds left live in memory while the game runs and in the preference store
// (under `name`) across pauses and restarts.
#pragma once

#include <string>

#include "platform/engine/Signal.h"
#include "platform/engine/TypeRegistry.h"

struct TimerItem {
  std::string name;
  bool canReset = false;
  float days = 1;
  bool isStartAwake = false;
  int curTime = 0;
  bool canNotBeInstantInitialized = false;
  // (hours, minutes) left, every second while it counts down.
  engine::Signal<int, int> OnTimerChange;

  bool IsStarted() const;
  void SetIsStarted(bool value);
  int MaxTime() const;
  void Initialize();
  void ResetTimer();
  void SaveTimer();
  void LoadTimer();

  std::string StartedKey() const { return name + "IsStarted"; }

  static void Describe(engine::Fields<TimerItem>& f) {
    f("name", &TimerItem::name);
    f("canReset", &TimerItem::canReset);
    f("days", &TimerItem::days);
    f("isStartAwake", &TimerItem::isStartAwake);
    f("canNotBeInstantInitialized", &TimerItem::canNotBeInstantInitialized);
  }
};
