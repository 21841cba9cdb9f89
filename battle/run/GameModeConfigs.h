// Carries the kind of run from the home scene into the level scene; its object is kept across
// scenes. SetupCurrentMode is the one way the mode changes, so the two fields never disagree.
#pragma once

#include "data/GameEnums.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"

class GameModeConfigs : public Tesk_PersistentSingleton<GameModeConfigs> {
 public:
  GAME_MODE game_mode = GAME_MODE::Campaign;
  bool isMainMode = true;

  void SetupCurrentMode(GAME_MODE mode);
  void OnCreated() override;

  static void Describe(engine::Fields<GameModeConfigs>&) {}
};
