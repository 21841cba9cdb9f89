// One campaign stage of five levels: its position, attempts, best times and adventure-goal marks,
// all in the preference store under the prefix "IStage" + stage id.
#pragma once

#include <functional>
#include <string>

#include "platform/prefs/RecordJson.h"

// One adventure goal as read from data. Its type also selects, through Name, the preference key
// that holds the goal's status.
struct Adventure {
  enum class TYPE_ADVENTURE { SURVIVAL = 0, CLEAR_LEVEL = 1, SURVIVALMASTER = 2 };
  enum class TYPE_CURRENCY { GEM = 0, GOLD = 1 };
  TYPE_ADVENTURE typeAdventure = TYPE_ADVENTURE::SURVIVAL;
  float timeClear = 0;
  TYPE_CURRENCY typeCurrency = TYPE_CURRENCY::GEM;
  static const char* Name(TYPE_ADVENTURE type);
  static void Describe(engine::RecordFields<Adventure>& f) {
    f.Field("typeAdventure", &Adventure::typeAdventure).Field("timeClear", &Adventure::timeClear).Field("typeCurrency", &Adventure::typeCurrency);
  }
};

// Objects carry only identity and the key prefix; progress is read from the store on each call.
// Copies with the same prefix therefore see the same progress.
class IStage {
 public:
  // The last level index, not a count: levels run from 0 to 4.
  static constexpr int MaxLevelInStage = 4;

  // Becomes part of each preference key, so a new id for an existing stage cuts it off from its
  // saved progress.
  int stageID = 0;
  std::string stagename;

  virtual ~IStage() = default;
  virtual void SetupStage();
  const std::string& StageType() const { return stageType; }

  int CurrentLevelInStage() const;
  void SetCurrentLevelInStage(int value);
  int ClearedLevelInStage() const;
  void SetClearedLevelInStage(int value);
  // Tests for exactly 4. SetClearedLevelInStage stores its value without a cap, so callers must
  // keep within the range, as LevelComplete does.
  bool StageCleard() const { return ClearedLevelInStage() == MaxLevelInStage; }

  // In these five, -1 means the stage's current level.
  int PlayTimeOnLevel(int levelInStage) const;
  // A result of -1 means no time is recorded, unlike an argument of -1.
  float GetTimePlayLevel(int levelInStage) const;
  void SetTimePlayLevel(float value, int levelInStage);
  bool ShowedWarningLevel(int levelInStage) const;
  void SetShowedWarningLevel(int levelInStage, int value);

  // Needs a real level index, since the count is written under `level` as given.
  void LevelFail(int level);
  // Tells `callback` whether the stage is now fully cleared.
  void LevelComplete(const std::function<void(bool)>& callback, int timer, int level);
  void AdventureComplete(int timer, int level);

  int GetStatusAdventure(Adventure::TYPE_ADVENTURE type, int level) const;
  void SetStatusAdventure(Adventure::TYPE_ADVENTURE type, int level, int value);
  // Status 2 is the claimed mark; an entry never written reads as 0.
  bool IsAdventureClaimed(Adventure::TYPE_ADVENTURE type, int level) const { return GetStatusAdventure(type, level) == 2; }
  bool IsAdventureOpened(Adventure::TYPE_ADVENTURE type, int level) const;

  std::string Key(const char* suffix) const { return stageType + suffix; }
  std::string LevelKey(const char* suffix, int level) const { return stageType + suffix + std::to_string(level); }

  // The key prefix is not among the described fields, so SetupStage has to follow loading.
  static void Describe(engine::RecordFields<IStage>& f) {
    f.Field("stageID", &IStage::stageID).Field("stagename", &IStage::stagename);
  }

 private:
  // Looks up the position at the moment of the call, so -1 can name a different level once the
  // position has moved.
  int Resolve(int levelInStage) const { return levelInStage == -1 ? CurrentLevelInStage() : levelInStage; }
  void KeepBestTime(int timer, int level);

  std::string stageType;
};
