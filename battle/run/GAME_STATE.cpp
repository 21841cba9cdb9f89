/*
 * Maps a run state to a constant string; a value outside the enum gives "?", so the result is
 * never null.
 */
#include "battle/run/GAME_STATE.h"

const char* Name(GAME_STATE state) {
  switch (state) {
    case GAME_STATE::GAME_PREPARE:
      return "GAME_PREPARE";
    case GAME_STATE::GAME_PLAY:
      return "GAME_PLAY";
    case GAME_STATE::GAME_PAUSE:
      return "GAME_PAUSE";
    case GAME_STATE::GAME_REVIVAL:
      return "GAME_REVIVAL";
    case GAME_STATE::GAME_COMPLETE:
      return "GAME_COMPLETE";
    case GAME_STATE::GAME_OVER:
      return "GAME_OVER";
  }
  return "?";
}
