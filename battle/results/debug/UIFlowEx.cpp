/*
 * Ties two pairs of buttons, this component's own and the HUD's, to the run's end calls. One
 * static flag sets each button's visibility and, when off, returns before a handler is connected.
 * The flag is read at wiring time, so it must be set before OnCreated and WireHud run.
 */
#include "battle/results/debug/UIFlowEx.h"

#if GAME_DEBUG_TOOLS

#include "battle/heroine/Player.h"
#include "battle/hud/GamePanel.h"
#include "battle/run/OnGameManager.h"

ENGINE_REGISTER_COMPONENT(UIFlowEx)

namespace {
void ShowIfEnabled(engine::Button* b) {
  if (b) b->gameObject().SetActive(UIFlowEx::Enabled());
}
}  // namespace

void UIFlowEx::OnCreated() {
  ShowIfEnabled(btnGameWin.Get());
  ShowIfEnabled(btnGameLose.Get());
  if (!enabled_) return;
  if (btnGameWin) btnGameWin->onClick.Connect(this, [] { OnGameManager::Instance()->GameCompleted(); });
  if (btnGameLose) btnGameLose->onClick.Connect(this, [] { OnGameManager::Instance()->GameOver(); });
}

void UIFlowEx::WireHud(GamePanel& hud) {
  ShowIfEnabled(hud.btnTestWin.Get());
  ShowIfEnabled(hud.btnTestLose.Get());
  if (!enabled_) return;
  if (hud.btnTestWin) hud.btnTestWin->onClick.Connect(&hud, [] { OnGameManager::Instance()->GameCompleted(); });
  if (hud.btnTestLose)
    hud.btnTestLose->onClick.Connect(&hud, [&hud] {
      // GameOver is not called here, so the run has not ended and its state can still move to
      // revival.
      if (Player::HasInstance()) Player::Instance()->isLive = false;
      hud.ActiveRevivePanel();
    });
}

#endif
