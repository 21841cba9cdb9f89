// The run events: the game mode's name plus suffixes ("Campaign_Play", "Daily_Lose",
// "Adventure_Lose_Room", "Challenge_Clear_Timer") with the level as parameter, and the
// attribution "af_level_achieved" of a won run. What it reads of the run and of the player's
// progress comes through Context, which the game's data and battle layers fill in.
#pragma once

#include <functional>
#include <string>

class OnGameAnalytic {
 public:
  struct Context {
    std::function<std::string()> gameModeName;       // the name of GameModeConfigs.game_mode
    std::function<std::string()> currentSceneName;   // LevelsConfig.currentSceneName
    std::function<std::string()> dailyModeTypeName;  // the name of GlobalConfig.modeType
    std::function<int()> currentDailyLevel;          // UserData.GetCurrentLevelDailyMode(modeType)
    std::function<int()> currentStage;               // LevelsConfig.CurrentStage
    std::function<int()> currentLevelInStage;        // the current stage's CurrentLevelInStage
  };
  static void SetContext(Context context);
  static const Context& GetContext();

  // The last Level parameter.
  std::string level;
  // The event name being built (kept to reuse its storage).
  std::string builder;

  void LogGamePrepare();
  void LogGameRetry();
  // `timer` is not reported.
  void LogGameOver(float timer, int roomID);
  // `timer`: the run's rounded duration in seconds.
  void LogGameClear(float timer);
  void LogGameStart() {}
  void LogGameRevival() {}

 private:
  void RefreshLevel();
  const std::string& Name(const char* suffix, const char* second = nullptr);
};
