/*
 * Turns a stage's progress into preference entries and decides how a finished or failed level
 * changes them. SetupStage must run first, because the keys start with the prefix it builds.
 * LevelComplete then moves the position, while AdventureComplete touches the best time alone.
 */
#include "data/IStage.h"

#include "platform/prefs/PlayerPrefs.h"

namespace Prefs = engine::PlayerPrefs;

const char* Adventure::Name(TYPE_ADVENTURE type) {
  switch (type) {
    case TYPE_ADVENTURE::SURVIVAL: return "SURVIVAL";
    case TYPE_ADVENTURE::CLEAR_LEVEL: return "CLEAR_LEVEL";
    case TYPE_ADVENTURE::SURVIVALMASTER: return "SURVIVALMASTER";
  }
  // Reached when the value matches no enumerator, such as a number cast from data.
  return "Unknown";
}

// Stage 2 gets the prefix "IStage2". Without this call the prefix is empty and stages would share
// the same entries.
void IStage::SetupStage() { stageType = "IStage" + std::to_string(stageID); }

int IStage::CurrentLevelInStage() const {
  const int value = Prefs::GetInt(Key("CurrentLevel"), 0);
  return value >= 5 ? MaxLevelInStage : value;
}
void IStage::SetCurrentLevelInStage(int value) {
  Prefs::SetInt(Key("CurrentLevel"), value > MaxLevelInStage ? MaxLevelInStage : value);
}
// -1 means no level is cleared yet, which keeps it apart from 0, the first level cleared.
int IStage::ClearedLevelInStage() const { return Prefs::GetInt(Key("CleardLevel"), -1); }
void IStage::SetClearedLevelInStage(int value) { Prefs::SetInt(Key("CleardLevel"), value); }

int IStage::PlayTimeOnLevel(int levelInStage) const { return Prefs::GetInt(LevelKey("PlayTime", Resolve(levelInStage)), 0); }
float IStage::GetTimePlayLevel(int levelInStage) const {
  return Prefs::GetFloat(LevelKey("TimePlayLevel", Resolve(levelInStage)), -1.0f);
}
void IStage::SetTimePlayLevel(float value, int levelInStage) {
  Prefs::SetFloat(LevelKey("TimePlayLevel", Resolve(levelInStage)), value);
}
// The attempt counter doubles as the warning's shown mark.
bool IStage::ShowedWarningLevel(int levelInStage) const { return PlayTimeOnLevel(levelInStage) == 1; }
// Overwrites the attempt count: storing 1 marks the warning as shown, and the next LevelFail makes
// it 2, which reads as not shown.
void IStage::SetShowedWarningLevel(int levelInStage, int value) {
  Prefs::SetInt(LevelKey("PlayTime", Resolve(levelInStage)), value);
}

void IStage::LevelFail(int level) { Prefs::SetInt(LevelKey("PlayTime", level), PlayTimeOnLevel(level) + 1); }

void IStage::KeepBestTime(int timer, int level) {
  const float best = GetTimePlayLevel(level);
  // -1 marks a level with no time yet, so the first result is stored. After that only a lower one
  // replaces it: 280 beats 300, 310 does not.
  if (best == -1.0f || static_cast<float>(timer) < best) SetTimePlayLevel(static_cast<float>(timer), level);
}

void IStage::LevelComplete(const std::function<void(bool)>& callback, int timer, int level) {
  KeepBestTime(timer, level);
  // The cleared index moves one step per call, whatever `level` is. From a new stage it goes -1 to
  // 0 and the position 0 to 1; on the fifth call it goes 3 to 4, the position stays, and the
  // callback gets true. Further calls report true again.
  const int cleared = ClearedLevelInStage() + 1;
  SetClearedLevelInStage(cleared > MaxLevelInStage ? MaxLevelInStage : cleared);
  if (ClearedLevelInStage() != MaxLevelInStage) {
    SetCurrentLevelInStage(CurrentLevelInStage() + 1);
    if (callback) callback(false);
  } else if (callback) {
    callback(true);
  }
}

void IStage::AdventureComplete(int timer, int level) { KeepBestTime(timer, level); }

int IStage::GetStatusAdventure(Adventure::TYPE_ADVENTURE type, int level) const {
  // Stage 2, SURVIVAL, level 3 gives "IStage2StatusAdventureSURVIVAL3", so changing a text in Name
  // loses the marks saved under it.
  return Prefs::GetInt(stageType + "StatusAdventure" + Adventure::Name(type) + std::to_string(level), 0);
}
void IStage::SetStatusAdventure(Adventure::TYPE_ADVENTURE type, int level, int value) {
  Prefs::SetInt(stageType + "StatusAdventure" + Adventure::Name(type) + std::to_string(level), value);
}

bool IStage::IsAdventureOpened(Adventure::TYPE_ADVENTURE type, int level) const {
  const float best = GetTimePlayLevel(level);
  switch (type) {
    // Limits are inclusive and need a recorded time: 400 opens SURVIVAL only, 350 opens
    // SURVIVALMASTER as well.
    case Adventure::TYPE_ADVENTURE::SURVIVAL: return best != -1.0f && best <= 480.0f;
    case Adventure::TYPE_ADVENTURE::SURVIVALMASTER: return best != -1.0f && best <= 360.0f;
    case Adventure::TYPE_ADVENTURE::CLEAR_LEVEL: return ClearedLevelInStage() >= level;
  }
  return false;
}
