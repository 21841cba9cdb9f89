// A place for game-wide settings of the home hub; it holds none yet and nothing reads it.
#pragma once

class GameConfigs {
 public:
  GameConfigs() = default;
};
