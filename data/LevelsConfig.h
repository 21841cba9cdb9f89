// The player's place in the campaign (current and cleared stage, per stage the current and
// cleared level), the scene of the level about to be played and the difficulty and room spawn
// values derived for it from the remote tables; records the end of every run.
#pragma once

#include <string>
#include <vector>

#include "data/IStage.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"

struct AdventureLevelData {
  std::vector<Adventure> listAdventures;
  static void Describe(engine::RecordFields<AdventureLevelData>& f) { f.Field("listAdventures", &AdventureLevelData::listAdventures); }
};

class LevelsConfig : public Tesk_PersistentSingleton<LevelsConfig> {
 public:
  std::string stagesAsset = "data/Stages.json";
  std::string adventureAsset = "data/AdventureGoals.json";

  std::vector<IStage> stages;
  AdventureLevelData adventureLevelData;
  float CurrentRate = 1;
  int TimerSpawnPerRoom = 0;
  int AddPerRoom = 0;
  int EnemyAmount = 0;
  int currentLevelDaily = 0;
  int adventureStage = -1;
  int adventureLevel = -1;
  std::string currentSceneName = "00_00";

  void OnCreated() override;

  int CurrentStage() const;
  void SetCurrentStage(int value);
  int CleardStage() const;
  void SetCleardStage(int value);
  // The stage at CurrentStage (null, with a log line, when the stage list does not reach it).
  IStage* CurrentStageData();

  std::string GetLevelSceneName();
  std::string GetLevelSceneNameByAdventure(int stage, int level);
  void LevelComplete(int duration);
  void LevelFail();
  std::string GetLevelNameForDisplay() const;
  int GetFormularForEnemy();
  void SetCurrentDifficultRate(int stage, int level);
  void SetupLevelSpawnData();

  static std::string SceneName(int stage, int level);

  static void Describe(engine::Fields<LevelsConfig>& f) {
    f("stagesAsset", &LevelsConfig::stagesAsset);
    f("adventureAsset", &LevelsConfig::adventureAsset);
  }

 private:
  int LastStageIndex() const { return stages.empty() ? 0 : static_cast<int>(stages.size()) - 1; }
  IStage* StageAt(int stage);

  int levelCurrent = 0;
  int stageCurrent = 0;
};
