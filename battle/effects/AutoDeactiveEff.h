// Switches its effect object off once the effect has stopped playing, so pooled effects return
// to their pool by themselves. Each activation watches afresh; the first look is taken inside the
// activation, so an effect that is not playing by then goes off at once.
#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

class AutoDeactiveEff : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> _particleSystem;
  engine::RoutineHandle _threadDelayDeactive;

  void OnActivated() override;

  static void Describe(engine::Fields<AutoDeactiveEff>& f) { f("_particleSystem", &AutoDeactiveEff::_particleSystem); }

 private:
  engine::Routine DelayDeactive();
};
