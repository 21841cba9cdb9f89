// Debug controls that end the current run as won or lost. They exist only when the game was
// started with its debug option: in a normal run the buttons stay hidden and do nothing.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

class UIFlowEx : public engine::Component {
 public:
  engine::Ref<engine::Button> btnGameWin;
  engine::Ref<engine::Button> btnGameLose;

  // Set once at start-up by the executable's debug option; off by default.
  static bool Enabled() { return enabled_; }
  static void SetEnabled(bool on) { enabled_ = on; }

  void OnCreated() override;

  static void Describe(engine::Fields<UIFlowEx>& f) {
    f("btnGameWin", &UIFlowEx::btnGameWin)("btnGameLose", &UIFlowEx::btnGameLose);
  }

 private:
  inline static bool enabled_ = false;
};
