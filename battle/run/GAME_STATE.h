// The state of the current run. The two end states absorb every later state call, so one run
// records one result.
#pragma once

enum class GAME_STATE {
  GAME_PREPARE = 0,
  GAME_PLAY = 1,
  GAME_PAUSE = 2,
  GAME_REVIVAL = 3,
  GAME_COMPLETE = 4,
  GAME_OVER = 5
};

const char* Name(GAME_STATE state);
