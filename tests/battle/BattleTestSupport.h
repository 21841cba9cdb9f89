// A battle world for tests: the game's content, a run manager, and subscribers that write what
// they hear into one shared log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/hud/GamePanel.h"
#include "battle/run/BattleLinks.h"
#include "battle/run/GameModeConfigs.h"
#include "battle/run/OnGameManager.h"
#include "data/DataLinks.h"
#include "data/CharacterQuirkConfig.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/UserData.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestContent.h"

namespace battle_test {

// Opens the headless screen and loads a level into the current engine, for the drawing tests.
inline void LoadLevelOnHeadlessScreen(const char* scene = "00_00") {
  engine::Screen& screen = engine::Screen::Of();
  engine::RenderConfig config;
  config.headless = true;
  ASSERT_TRUE(screen.Open(config)) << screen.LastError();
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadScene(scene, &error)) << error;
}

class LogSubscriber : public engine::Component, public IGameSubscriber {
 public:
  std::vector<std::string>* log = nullptr;
  bool registerOnFirstFrame = false;
  void OnFirstFrame() override {
    if (registerOnFirstFrame) OnGameManager::Instance()->AddSubcriber(this);
  }
  void GamePrepare() override { Write("Prepare"); }
  void GameStart() override { Write("Start"); }
  void GameRevival() override { Write("Revival"); }
  void GamePause() override { Write("Pause"); }
  void GameResume() override { Write("Resume"); }
  void GameOver() override { Write("Over"); }
  void GameCompleted() override { Write("Completed"); }

 private:
  void Write(const char* what) {
    if (log) log->push_back(gameObject().name() + ":" + what);
  }
};

// Counts how often its object is shown: what a HUD panel or warning was asked to do.
class ShownCounter : public engine::Component {
 public:
  int shown = 0;
  void OnActivated() override { ++shown; }
};

struct BattleWorld {
  testing_support::TestEngine eng{true};
  OnGameManager* game = nullptr;
  std::vector<std::string> log;

  BattleWorld() {
    BattleLinks::Reset();
    DataLinks::Reset();
    GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Campaign);
    // The launch scene's characters, which the equipment totals read.
    GlobalConfig::Instance()->charactersQuirk = &engine::GameObject::Create("CharacterQuirkConfig").AddComponent<CharacterQuirkConfig>();
    game = &engine::GameObject::Create("OnGameManager").AddComponent<OnGameManager>();
  }
  ~BattleWorld() {
    BattleLinks::Reset();
    DataLinks::Reset();
  }

  LogSubscriber& Subscriber(const std::string& name, bool registerNow = true) {
    auto& s = engine::GameObject::Create(name).AddComponent<LogSubscriber>();
    s.log = &log;
    if (registerNow) game->AddSubcriber(&s);
    return s;
  }

  UserData& User() { return *DataManager::Instance()->userData; }

  // A HUD of its own, with the labels, bar and panels the run writes to.
  GamePanel& Hud() {
    auto& go = engine::GameObject::Create("HUD");
    go.SetActive(false);  // its creation runs once the labels are in place
    auto& p = go.AddComponent<GamePanel>();
    p.txtTimer = &engine::GameObject::Create("Timer").AddComponent<engine::Text>();
    p.txtRoomCurrent = &engine::GameObject::Create("Room").AddComponent<engine::Text>();
    p.txtEnemyCounter = &engine::GameObject::Create("Kills").AddComponent<engine::Text>();
    p.txtPlayerLv = &engine::GameObject::Create("Level").AddComponent<engine::Text>();
    p.playerExpBar = &engine::GameObject::Create("Bar").AddComponent<engine::Image>();
    p.hurtWarning = &engine::GameObject::Create("Hurt");
    p.bossWarning = &engine::GameObject::Create("Boss");
    p.defeatPanel = &engine::GameObject::Create("Defeat");
    for (engine::GameObject* panel : {p.hurtWarning.Get(), p.bossWarning.Get(), p.defeatPanel.Get()}) {
      panel->SetActive(false);
      panel->AddComponent<ShownCounter>();
    }
    go.SetActive(true);
    return p;
  }
  // How often a HUD panel has been shown.
  static int TimesShown(const engine::Ref<engine::GameObject>& panel) { return panel->GetComponent<ShownCounter>()->shown; }
};

}  // namespace battle_test
