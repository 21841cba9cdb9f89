/*
 * Starts one watching routine per activation, which checks the particle system every frame and
 * deactivates the object when it is done.
 */
#include "battle/effects/AutoDeactiveEff.h"

ENGINE_REGISTER_COMPONENT(AutoDeactiveEff)

void AutoDeactiveEff::OnActivated() {
  // Stops the watcher of an earlier activation, so that two do not run on one object.
  if (_threadDelayDeactive) StopRoutine(_threadDelayDeactive);
  _threadDelayDeactive = StartRoutine(DelayDeactive());
}

engine::Routine AutoDeactiveEff::DelayDeactive() {
  for (;;) {
    // A missing particle system counts as finished.
    if (!_particleSystem || !_particleSystem->isPlaying()) {
      gameObject().SetActive(false);
      co_return;
    }
    co_await engine::NextFrame{};
  }
}
