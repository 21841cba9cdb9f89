/*
 * Maps enum values to fixed text, one switch per enum. The switches have no default case, so
 * compilers can warn when a new enumerator is left out, and a number outside the enum ends at
 * Unknown. Changing a text also changes the preference keys built from it.
 */
#include "data/GameEnums.h"

const char* Name(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::Campaign: return "Campaign";
    case GAME_MODE::Adventure: return "Adventure";
    case GAME_MODE::Daily: return "Daily";
    case GAME_MODE::Challenge: return "Challenge";
  }
  return "Unknown";
}

const char* Name(DAILY_MODE_TYPE mode) {
  switch (mode) {
    case DAILY_MODE_TYPE::EASY: return "EASY";
    case DAILY_MODE_TYPE::NORMAL: return "NORMAL";
    case DAILY_MODE_TYPE::HARD: return "HARD";
  }
  return "Unknown";
}

const char* Name(TYPE_GRANT type) {
  switch (type) {
    case TYPE_GRANT::Expansion45: return "Expansion45";
    case TYPE_GRANT::Expansion65: return "Expansion65";
    case TYPE_GRANT::Expansion84: return "Expansion84";
    case TYPE_GRANT::Elite45: return "Elite45";
    case TYPE_GRANT::Elite65: return "Elite65";
    case TYPE_GRANT::Elite84: return "Elite84";
  }
  return "Unknown";
}
