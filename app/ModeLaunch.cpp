/*
 * Turns a mode text such as "challenge:7" into a launch request and carries it out from the hub.
 * Parse checks the text and keeps the mode with its difficulty or stage, and Scene derives the
 * scene name from those. BeforeFrame is called frame after frame: it waits until Home is active
 * and the loading panel is idle, then stores the choice and loads that scene once.
 */
#include "app/ModeLaunch.h"

#include <cstdio>
#include <cstdlib>

#include "battle/run/GameModeConfigs.h"
#include "battle/run/OnGameManager.h"
#include "data/GlobalConfig.h"
#include "platform/engine/SceneManager.h"
#include "services/LoadingPanel.h"

std::optional<ModeLaunch> ModeLaunch::Parse(const std::string& text, std::string& error) {
  ModeLaunch m;
  const size_t colon = text.find(':');
  const std::string kind = text.substr(0, colon), arg = colon == std::string::npos ? "" : text.substr(colon + 1);
  if (kind == "daily") {
    m.mode_ = GAME_MODE::Daily;
    if (arg == "" || arg == "easy") m.daily_ = DAILY_MODE_TYPE::EASY;
    else if (arg == "normal") m.daily_ = DAILY_MODE_TYPE::NORMAL;
    else if (arg == "hard") m.daily_ = DAILY_MODE_TYPE::HARD;
    else {
      error = "'" + arg + "' is not a daily difficulty (easy, normal, hard)";
      return std::nullopt;
    }
    return m;
  }
  if (kind == "challenge") {
    m.mode_ = GAME_MODE::Challenge;
    if (!arg.empty()) {
      char* end = nullptr;
      // Base 10 lets a leading zero through, so "07" is stage 7; text left over, as in "3x", fails
      // at `*end`.
      const long stage = std::strtol(arg.c_str(), &end, 10);
      if (!end || *end || stage < 0 || stage > 99) {
        error = "'" + arg + "' is not a challenge stage (0 to 99)";
        return std::nullopt;
      }
      m.stage_ = static_cast<int>(stage);
    }
    return m;
  }
  error = "'" + text + "' is not a mode (daily or challenge)";
  return std::nullopt;
}

std::string ModeLaunch::Scene() const {
  if (mode_ == GAME_MODE::Daily) return "Daily";
  // Parse caps the stage at 99, so two digits fit: stage 7 gives "07".
  char name[8];
  std::snprintf(name, sizeof name, "%02d", stage_);
  return name;
}

void ModeLaunch::BeforeFrame() {
  if (started_ || engine::SceneManager::GetActiveScene().name() != "Home") return;
  LoadingPanel* loading = LoadingPanel::Instance();
  if (!loading || loading->IsLoading()) return;
  // Set before the load begins, so later frames return at the top while Home is still active.
  started_ = true;
  GameModeConfigs::Instance()->SetupCurrentMode(mode_);
  GlobalConfig* config = GlobalConfig::Instance();
  if (mode_ == GAME_MODE::Daily) config->modeType = daily_;
  else config->challengePlayed = ModelChallengePlay(stage_, 0);
  loading->GotoScene(Scene(), [] { OnGameManager::Instance()->GamePrepare(); });
}
