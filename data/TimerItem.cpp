/*
 * Moves one countdown between memory and the preference store, with the started flag under a key
 * of its own.
 */
#include "data/TimerItem.h"

#include "platform/prefs/PlayerPrefs.h"

namespace Prefs = engine::PlayerPrefs;

bool TimerItem::IsStarted() const { return Prefs::GetInt(StartedKey(), 0) == 1; }
void TimerItem::SetIsStarted(bool value) { Prefs::SetInt(StartedKey(), value ? 1 : 0); }

int TimerItem::MaxTime() const {
  // Half a day gives 0.5 * 24 * 3600 = 43200 seconds; a fraction of a second is dropped.
  const float seconds = days * 24.0f * 3600.0f;
  return static_cast<int>(seconds);
}

void TimerItem::Initialize() {
  if (IsStarted()) {
    LoadTimer();
    return;
  }
  curTime = MaxTime();
  // Stored with the flag, so a started row never reads back without its seconds.
  if (isStartAwake) {
    SetIsStarted(true);
    SaveTimer();
  }
}

void TimerItem::ResetTimer() {
  // Without canReset the started flag and the seconds both stay untouched.
  if (!canReset) return;
  SetIsStarted(false);
  curTime = MaxTime();
  SaveTimer();
}

void TimerItem::SaveTimer() { Prefs::SetInt(name, curTime); }
void TimerItem::LoadTimer() { curTime = Prefs::GetInt(name, MaxTime()); }
