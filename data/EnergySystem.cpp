#include "data/EnergySystem.h"

#include "data/AwayTimeLedger.h"
#include "data/DataLinks.h"
#include "data/OfflineTime.h"
#include "data/USER_DATA.h"
#include "platform/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(EnergySystem)

namespace {
// Claimed by every energy object alike, so a second one in the same launch gains nothing again.
constexpr const char* kClaimant = "EnergySystem";
}

void EnergySystem::OnCreated() {
  Tesk_Singleton<EnergySystem>::OnCreated();
  // The cap is read wherever energy is, without making an energy object where none exists.
  DataLinks::maxEnergy = [] { return EnergySystem::HasInstance() ? EnergySystem::Instance()->maxEnergy : 50; };
}

int EnergySystem::Energy() const { return engine::PlayerPrefs::GetInt(USER_DATA::Energy, maxEnergy); }
void EnergySystem::SetEnergy(int value) {
  engine::PlayerPrefs::SetInt(USER_DATA::Energy, value >= maxEnergy ? maxEnergy : (value <= 0 ? 0 : value));
}

int EnergySystem::CurTime() const { return engine::PlayerPrefs::GetInt(CurTimeKey, rechargeTime); }
void EnergySystem::SetCurTime(int value) { engine::PlayerPrefs::SetInt(CurTimeKey, value); }

int EnergySystem::GetMinuteOff() { return static_cast<int>(OfflineTime::MinutesAway()); }

void EnergySystem::OnFirstFrame() {
  ApplyTimeAway();
  StartRechargeEnergy();
}

// One unit per whole minute away, the leftover seconds taken off the running countdown.
void EnergySystem::ApplyTimeAway() {
  const int off = static_cast<int>(AwayTimeLedger::Claim(kClaimant));
  if (off <= 0) return;
  SetEnergy(Energy() + off / 60);
  const int rem = off % 60;
  if (rem < CurTime()) {
    SetCurTime(CurTime() - rem);
  } else {
    SetEnergy(Energy() + 1);
    SetCurTime(CurTime() + 60 - rem);
  }
}

void EnergySystem::StartRechargeEnergy() {
  if (routine_) return;
  routine_ = StartRoutine(Recharge());
}

void EnergySystem::StopRechargeEnergy() {
  if (routine_) StopRoutine(routine_);
  routine_ = {};
}

engine::Routine EnergySystem::Recharge() {
  currentTime = CurTime();
  for (;;) {
    co_await engine::WaitForSeconds{1};
    SetCurTime(CurTime() - 1);
    if (CurTime() <= 0) {
      SetCurTime(rechargeTime);
      if (Energy() < maxEnergy) SetEnergy(Energy() + 1);
    }
    if (OnChangeEnergy.HasListeners()) OnChangeEnergy.Raise(Energy(), CurTime());
  }
}

void EnergySystem::OnAppPause(bool paused) {
  if (paused) {
    OfflineTime::MarkShutdown();
    return;
  }
  const int off = static_cast<int>(AwayTimeLedger::Claim(kClaimant));
  SetEnergy(Energy() + off / 60);
}
