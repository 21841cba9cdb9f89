// The command line's way into the modes without rooms, past their hub panels: once the
// hub is up it sets the game mode and what the panel would choose (the daily difficulty, the
// challenge stage and tier), then loads the mode's scene, whose load prepares the run.
#pragma once

#include <optional>
#include <string>

#include "data/GameEnums.h"

class ModeLaunch {
 public:
  // "daily", "daily:easy|normal|hard", "challenge" or "challenge:STAGE" (from 0); none, with a
  // message in `error`, for anything else.
  static std::optional<ModeLaunch> Parse(const std::string& text, std::string& error);

  // Before each frame: starts the mode once, in the first frame the hub takes input.
  void BeforeFrame();
  bool Started() const { return started_; }
  // The scene the mode is played in.
  std::string Scene() const;

 private:
  GAME_MODE mode_ = GAME_MODE::Daily;
  DAILY_MODE_TYPE daily_ = DAILY_MODE_TYPE::EASY;
  int stage_ = 0;
  bool started_ = false;
};
