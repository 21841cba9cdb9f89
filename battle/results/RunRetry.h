// Playing the same run again, as the lose popup and the pause popup offer it: the mode's own
// scene and its energy cost (10 for a challenge, 5 otherwise). A daily run is not retried: its
// turns come from the daily panel.
#pragma once

#include <string>

namespace RunRetry {
constexpr int kEnergy = 5;
constexpr int kChallengeEnergy = 10;

int Cost();
bool Offered();
// The challenge stage played, the adventure level, or the campaign's current level.
std::string Scene();
// Spends the cost and loads the scene, whose load then prepares the run; false, with nothing
// spent, without enough energy or in a mode that is not retried.
bool Start();
}  // namespace RunRetry
