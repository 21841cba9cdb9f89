/*
 * Tracks the campaign position and prepares the level about to be played. The saved position lives
 * in the preference store, while stageCurrent and levelCurrent describe the chosen level, which in
 * adventure mode may be another one. Asking for a scene name fills those members, then the spawn
 * values and the difficulty rate. When a run ends, LevelComplete uses the current game mode to
 * decide whether a stage, the user's daily level or a quest moves on.
 */
#include "data/LevelsConfig.h"

#include <cstdio>

#include "data/DataAsset.h"
#include "data/DataLinks.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/QuestNames.h"
#include "data/RemoteConfig.h"
#include "data/UserData.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Prefs = engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(LevelsConfig)

namespace {
// Wrapper that lets the stage array be read from a "stages" field.
struct StageList {
  std::vector<IStage> stages;
  static void Describe(engine::RecordFields<StageList>& f) { f.Field("stages", &StageList::stages); }
};
}  // namespace

void LevelsConfig::OnCreated() {
  Tesk_PersistentSingleton<LevelsConfig>::OnCreated();
  if (!stagesAsset.empty()) {
    StageList list;
    // Loading goes into a temporary list, so a failed load leaves the existing stages in place.
    if (DataAsset::Load(stagesAsset, list)) stages = list.stages;
  }
  if (!adventureAsset.empty()) DataAsset::Load(adventureAsset, adventureLevelData);
  // Builds the key prefixes, which the loaded records do not carry; progress calls depend on them.
  for (IStage& stage : stages) stage.SetupStage();
}

int LevelsConfig::CurrentStage() const { return Prefs::GetInt("CurrentStage", 0); }
// Capped at the last index, so advancing past the final stage stays on it. Negative values are not
// raised.
void LevelsConfig::SetCurrentStage(int value) { Prefs::SetInt("CurrentStage", value > LastStageIndex() ? LastStageIndex() : value); }
int LevelsConfig::CleardStage() const { return Prefs::GetInt("CleardStage", -1); }
void LevelsConfig::SetCleardStage(int value) {
  const int stored = value > LastStageIndex() ? LastStageIndex() : value;
  Prefs::SetInt("CleardStage", stored);
  // Only index 0 posts achievement progress, as when the first clear moves the value from -1 to 0.
  if (stored == 0) GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Achievement, ACHIEVEMENT_NAME::ClearMainStage, 1);
}

// The pointer refers into the stages vector, so it must not be kept across a change to that list.
// A bad index is logged and gives null, which callers have to check.
IStage* LevelsConfig::StageAt(int stage) {
  if (stage < 0 || stage >= static_cast<int>(stages.size())) {
    engine::Log::Error("LevelsConfig: no stage " + std::to_string(stage) + " in the stage list (" + std::to_string(stages.size()) + " stages)");
    return nullptr;
  }
  return &stages[stage];
}

IStage* LevelsConfig::CurrentStageData() { return StageAt(CurrentStage()); }

std::string LevelsConfig::SceneName(int stage, int level) {
  char text[32];
  // Both numbers are zero-based and padded to two digits: stage 1, level 3 gives "01_03".
  std::snprintf(text, sizeof text, "%02d_%02d", stage, level);
  return text;
}

std::string LevelsConfig::GetLevelSceneName() {
  // Clears any earlier adventure choice, so the campaign run is not tied to it.
  adventureStage = -1;
  adventureLevel = -1;
  IStage* stage = CurrentStageData();
  const int level = stage ? stage->CurrentLevelInStage() : 0;
  currentSceneName = SceneName(CurrentStage(), level);
  levelCurrent = level;
  stageCurrent = CurrentStage();
  // Reads stageCurrent and levelCurrent, so both must be set before this call.
  SetupLevelSpawnData();
  SetCurrentDifficultRate(stageCurrent, levelCurrent);
  return currentSceneName;
}

std::string LevelsConfig::GetLevelSceneNameByAdventure(int stage, int level) {
  IStage* current = CurrentStageData();
  // Picking the very level the campaign stands on counts as a campaign run, so finishing it
  // advances the position. Another level runs as an adventure, which records only a best time.
  if (stage == CurrentStage() && current && level == current->CurrentLevelInStage()) {
    DataLinks::setupCurrentMode(GAME_MODE::Campaign);
    return GetLevelSceneName();
  }
  DataLinks::setupCurrentMode(GAME_MODE::Adventure);
  adventureStage = stage;
  adventureLevel = level;
  currentSceneName = SceneName(stage, level);
  levelCurrent = level;
  stageCurrent = stage;
  SetupLevelSpawnData();
  SetCurrentDifficultRate(stage, level);
  return currentSceneName;
}

void LevelsConfig::SetupLevelSpawnData() {
  const std::vector<LevelRemoteConfig>* rows = RemoteConfig::Instance()->Chapter(stageCurrent);
  if (!rows) return;  // stages past the last table keep the values they had
  // Unlike the rate lookup, this does not clamp the row: a level outside the table is logged and
  // the previous spawn values remain.
  if (levelCurrent < 0 || levelCurrent >= static_cast<int>(rows->size())) {
    engine::Log::Error("LevelsConfig: DifficultlyChapter" + std::to_string(stageCurrent) + " has no row " + std::to_string(levelCurrent));
    return;
  }
  const LevelRemoteConfig& row = (*rows)[levelCurrent];
  TimerSpawnPerRoom = row.timerSpawnPerRoom;
  AddPerRoom = row.addPerRoom;
  EnemyAmount = row.enemyAmount;
}

void LevelsConfig::SetCurrentDifficultRate(int stage, int level) {
  if (stage < 0) {
    CurrentRate = 1;
    return;
  }
  // Later stages and levels reuse the last entries: stage 5, level 6 reads chapter 3, row 4.
  const int chapter = stage < 3 ? stage : 3;
  const int row = level < 4 ? level : 4;
  const std::vector<LevelRemoteConfig>* rows = RemoteConfig::Instance()->Chapter(chapter);
  if (!rows || row < 0 || row >= static_cast<int>(rows->size())) {
    engine::Log::Error("LevelsConfig: DifficultlyChapter" + std::to_string(chapter) + " has no row " + std::to_string(row) + "; rate stays " + std::to_string(CurrentRate));
    return;
  }
  CurrentRate = (*rows)[row].rate;
}

void LevelsConfig::LevelComplete(int duration) {
  switch (DataLinks::currentMode()) {
    case GAME_MODE::Campaign: {
      IStage* stage = CurrentStageData();
      if (!stage) return;
      // The level argument is read before the call moves the position, so the time is filed under
      // the level just played.
      stage->LevelComplete([this](bool stageCleared) {
        // Clearing stage 0 moves the cleared stage from -1 to 0 and the current one to 1. On the
        // final stage the two end up equal, so replays change nothing here.
        if (stageCleared && CleardStage() < CurrentStage()) {
          SetCleardStage(CleardStage() + 1);
          SetCurrentStage(CurrentStage() + 1);
        }
      }, duration, stage->CurrentLevelInStage());
      break;
    }
    case GAME_MODE::Adventure:
      // Uses the pair stored by GetLevelSceneNameByAdventure, not the campaign position.
      if (IStage* stage = StageAt(adventureStage)) stage->AdventureComplete(duration, adventureLevel);
      break;
    case GAME_MODE::Daily: {
      UserData& user = *DataManager::Instance()->userData;
      const int mode = static_cast<int>(GlobalConfig::Instance()->modeType);
      // Only a win on the user's current daily level for this mode moves it up; replaying a
      // different level leaves it alone.
      if (currentLevelDaily == user.GetCurrentLevelDailyMode(mode)) user.UpLevelDailyMode(1, mode);
      break;
    }
    case GAME_MODE::Challenge:
      GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Weekly, WEEK_NAME::ClearChallengeStage, 1);
      break;
  }
}

void LevelsConfig::LevelFail() {
  if (IStage* stage = CurrentStageData()) stage->LevelFail(stage->CurrentLevelInStage());
}

std::string LevelsConfig::GetLevelNameForDisplay() const {
  // Checks the range itself, so an unknown stage gives an empty name without an error in the log.
  const std::string name = stageCurrent >= 0 && stageCurrent < static_cast<int>(stages.size()) ? stages[stageCurrent].stagename : "";
  return name + " Level " + std::to_string(levelCurrent + 1);
}

int LevelsConfig::GetFormularForEnemy() {
  IStage* stage = CurrentStageData();
  // Gives a one-based number with ten per stage: stage 2, level 3 is 20 + 3 + 1 = 24. It follows
  // the saved campaign position, not stageCurrent.
  return CurrentStage() * 10 + (stage ? stage->CurrentLevelInStage() : 0) + 1;
}
