#include "battle/run/TapToStart.h"

#include "battle/run/OnGameManager.h"
#include "platform/ui/Screen.h"

ENGINE_REGISTER_COMPONENT(TapToStart)

void TapToStart::Tick() {
  if (started_) return;
  OnGameManager* game = OnGameManager::Instance();
  // Only a prepared run waits for the tap; until the level's set-up has run there is nothing to start.
  if (!game || !game->IsPreparing()) return;
  bool tapped = false;
  if (engine::Screen* screen = engine::Screen::Find()) tapped = screen->input().pointerDown;
  if (engine::Joystick* stick = joystick.Get()) tapped = tapped || stick->Direction() != engine::Vec2{};
  if (!tapped) return;
  started_ = true;
  if (engine::GameObject* l = label.Get()) l->SetActive(false);
  game->GameStart();
}
