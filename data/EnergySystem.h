// Refills the energy balance: one unit per recharge period while the game runs, and on start
// and resume a catch-up gain for the time the game was away. Screens follow the countdown
// through OnChangeEnergy, raised every second.
#pragma once

#include "framework/Tesk_Singleton.h"
#include "platform/engine/Signal.h"
#include "platform/engine/TypeRegistry.h"

class EnergySystem : public Tesk_Singleton<EnergySystem> {
 public:
  static constexpr const char* CurTimeKey = "Current_Time_Energy";

  int maxEnergy = 50;
  int rechargeTime = 300;
  int currentTime = 0;
  // (energy, seconds to the next unit).
  inline static engine::Signal<int, int> OnChangeEnergy;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnAppPause(bool paused) override;

  void StartRechargeEnergy();
  void StopRechargeEnergy();
  bool IsRecharging() const { return static_cast<bool>(routine_); }
  int CurTime() const;
  void SetCurTime(int value);
  // Whole minutes since the last pause or quit.
  static int GetMinuteOff();

  // The balance, clamped to 0..maxEnergy on every write.
  int Energy() const;
  void SetEnergy(int value);

  static void Describe(engine::Fields<EnergySystem>& f) {
    f("maxEnergy", &EnergySystem::maxEnergy);
    f("rechargeTime", &EnergySystem::rechargeTime);
  }

 private:
  engine::Routine Recharge();
  void ApplyTimeAway();
  engine::RoutineHandle routine_;
};
