#include "battle/run/GameModeConfigs.h"

#include <string>

#include "data/DataLinks.h"

ENGINE_REGISTER_COMPONENT(GameModeConfigs)

void GameModeConfigs::SetupCurrentMode(GAME_MODE mode) {
  game_mode = mode;
  isMainMode = mode == GAME_MODE::Campaign || mode == GAME_MODE::Adventure;
}

void GameModeConfigs::OnCreated() {
  Tesk_PersistentSingleton::OnCreated();
  if (_instance.Get() != this) return;
  // The data layer reads and sets the mode through its links; from now on they mean this object.
  DataLinks::currentMode = [] { return GameModeConfigs::Instance()->game_mode; };
  DataLinks::setupCurrentMode = [](GAME_MODE mode) { GameModeConfigs::Instance()->SetupCurrentMode(mode); };
}
