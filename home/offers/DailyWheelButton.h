// The battle tab's way to the prize wheel: a button that opens the daily wheel popup, with a dot
// while a spin is waiting (the day's free spin not yet taken, or spins left).
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

class DailyWheelButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> badge;

  // A spin can be taken now (or will be, at the popup's first opening today).
  static bool SpinWaiting();

  void OnCreated() override;
  void OnActivated() override;
  void Tick() override;

  static void Describe(engine::Fields<DailyWheelButton>& f) { f("button", &DailyWheelButton::button)("badge", &DailyWheelButton::badge); }

 private:
  void Refresh();
  float sinceRefresh_ = 0;
};
