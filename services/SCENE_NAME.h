// Names of the scenes that code refers to by constant. Level scenes are named from the stage and
// level records; the dice-board event is "EventDice".
#pragma once

struct SCENE_NAME {
  static constexpr const char* Init = "Init";  // opened by the engine at launch
  static constexpr const char* Home = "Home";
  static constexpr const char* Game = "Game";
};
