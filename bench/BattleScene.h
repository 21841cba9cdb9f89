// A battle scene set up for the benchmarks: an engine of its own on a fresh data folder and a
// fixed seed, the scene loaded in the given mode with every door open, and, for the game side,
// the run started as a tap would start it. The data folder goes with it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/rooms/Door.h"
#include "battle/run/GameModeConfigs.h"
#include "battle/run/OnGameManager.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace bench {

constexpr float kFixedStep = 0.02f;

struct BattleScene {
  std::filesystem::path data;
  std::unique_ptr<engine::Engine> eng;

  BattleScene(const std::string& dataName, const std::string& scene, GAME_MODE mode)
      : data(std::filesystem::temp_directory_path() / dataName) {
    std::filesystem::remove_all(data);
    engine::EngineConfig cfg;
    cfg.dataDir = data.string();
    cfg.seed = 7;
    eng = std::make_unique<engine::Engine>(cfg);
    GameModeConfigs::Instance()->SetupCurrentMode(mode);
    std::string error;
    if (!engine::SceneManager::LoadScene(scene, &error)) std::fprintf(stderr, "bench: %s\n", error.c_str());
    eng->RunFrames(2, kFixedStep);
    // The fight may spread over every room.
    for (Door* door : eng->FindObjectsOfType<Door>()) door->Open();
    eng->RunFrames(40, kFixedStep);
  }
  ~BattleScene() {
    eng.reset();
    std::filesystem::remove_all(data);
  }
  BattleScene(const BattleScene&) = delete;
  BattleScene& operator=(const BattleScene&) = delete;

  // The run as after the first tap: prepared, started, past the first frame of play.
  OnGameManager& StartRun() {
    DataManager::Instance()->userData->SetIsFirstTimePlay(false);
    OnGameManager& game = *OnGameManager::Instance();
    game.GamePrepare();
    eng->RunFrames(3, kFixedStep);
    game.GameStart();
    eng->RunFrames(1, kFixedStep);
    return game;
  }
};

}  // namespace bench
