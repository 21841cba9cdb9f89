// Challenge difficulty states as a finished run writes them: a state only ever rises (locked,
// unlocked, completed, claimed), so replaying a claimed difficulty cannot make it claimable
// again and a difficulty further along never drops back.
#pragma once

#include "data/GameEnums.h"

namespace ChallengeStates {
ChallengeStateMode Current(int stage, int difficulty);
// Writes `state` when it is above the stored one; true when it wrote.
bool Raise(int stage, int difficulty, ChallengeStateMode state);
}  // namespace ChallengeStates
