// The run's debug controls, built into a testers' build only (GAME_DEBUG_TOOLS): buttons that end
// the current run as won or lost. Even there they are shown only when the game was started with
// its debug option; a player's build has neither the buttons' behaviour nor the option.
#pragma once

#if GAME_DEBUG_TOOLS

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

class GamePanel;

class UIFlowEx : public engine::Component {
 public:
  engine::Ref<engine::Button> btnGameWin;
  engine::Ref<engine::Button> btnGameLose;

  // Set once at start-up by the executable's debug option; off by default.
  static bool Enabled() { return enabled_; }
  static void SetEnabled(bool on) { enabled_ = on; }
  // The HUD's own pair: win ends the run as won, lose as her death (the revive offer comes next).
  static void WireHud(GamePanel& hud);

  void OnCreated() override;

  static void Describe(engine::Fields<UIFlowEx>& f) {
    f("btnGameWin", &UIFlowEx::btnGameWin)("btnGameLose", &UIFlowEx::btnGameLose);
  }

 private:
  inline static bool enabled_ = false;
};

#endif
