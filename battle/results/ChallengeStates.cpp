/*
 * Reads a challenge state from the config list, or from the stored preferences when the indices
 * fall outside that list, and writes through GlobalConfig only when the new state is higher.
 */
#include "battle/results/ChallengeStates.h"

#include "data/GlobalConfig.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ChallengeStates {

ChallengeStateMode Current(int stage, int difficulty) {
  GlobalConfig* config = GlobalConfig::Instance();
  const auto& list = config->challengeDataList;
  if (stage >= 0 && stage < static_cast<int>(list.size()) && difficulty >= 0 &&
      difficulty < static_cast<int>(list[static_cast<size_t>(stage)].challengeDifficultyList.size()))
    return list[static_cast<size_t>(stage)].challengeDifficultyList[static_cast<size_t>(difficulty)].stateMode;
  // A key that was never saved reads as Locked.
  return static_cast<ChallengeStateMode>(
      engine::PlayerPrefs::GetInt(GlobalConfig::ChallengeStateKey(stage, difficulty), static_cast<int>(ChallengeStateMode::Locked)));
}

bool Raise(int stage, int difficulty, ChallengeStateMode state) {
  // The enum's numeric order is the order of progress, so Completed on a Claimed entry is refused,
  // as is an equal state.
  if (static_cast<int>(state) <= static_cast<int>(Current(stage, difficulty))) return false;
  GlobalConfig::Instance()->SaveDataStateChallenge(stage, difficulty, static_cast<int>(state));
  return true;
}

}  // namespace ChallengeStates
