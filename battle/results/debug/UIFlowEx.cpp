#include "battle/results/UIFlowEx.h"

#include "battle/run/OnGameManager.h"

ENGINE_REGISTER_COMPONENT(UIFlowEx)

void UIFlowEx::OnCreated() {
  for (engine::Button* b : {btnGameWin.Get(), btnGameLose.Get()})
    if (b) b->gameObject().SetActive(enabled_);
  if (!enabled_) return;
  if (btnGameWin) btnGameWin->onClick.Connect(this, [] { OnGameManager::Instance()->GameCompleted(); });
  if (btnGameLose) btnGameLose->onClick.Connect(this, [] { OnGameManager::Instance()->GameOver(); });
}
