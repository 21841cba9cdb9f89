// Stands in for the battle HUD's opening tap until the HUD exists: the run is prepared behind a
// "Tap to play" label, and the first tap, or the first push on the joystick or the keys, starts it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Joystick.h"

class TapToStart : public engine::Component {
 public:
  engine::Ref<engine::GameObject> label;    // hidden once the run has started
  engine::Ref<engine::Joystick> joystick;   // a push on it counts as the tap

  void Tick() override;

  static void Describe(engine::Fields<TapToStart>& f) {
    f("label", &TapToStart::label)("joystick", &TapToStart::joystick);
  }

 private:
  bool started_ = false;
};
