/*
 * Works out the price and the scene of a retry from the current game mode, then starts it. Start
 * makes its checks before it spends anything.
 */
#include "battle/results/RunRetry.h"

#include <cstdio>

#include "battle/run/GameModeConfigs.h"
#include "battle/run/OnGameManager.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "services/LoadingPanel.h"
#include "services/OnGameAnalytic.h"

namespace RunRetry {

namespace {
GAME_MODE Mode() { return GameModeConfigs::Instance()->game_mode; }
}  // namespace

int Cost() { return Mode() == GAME_MODE::Challenge ? kChallengeEnergy : kEnergy; }

bool Offered() { return Mode() != GAME_MODE::Daily; }

std::string Scene() {
  switch (Mode()) {
    case GAME_MODE::Challenge: {
      char stage[16];
      // Padded to two digits: stage 7 gives "07" and stage 12 gives "12".
      std::snprintf(stage, sizeof stage, "%02d", GlobalConfig::Instance()->challengePlayed.stage);
      return stage;
    }
    case GAME_MODE::Adventure:
      return LevelsConfig::Instance()->currentSceneName;
    // A daily run would land here too, but Start refuses it before asking for a scene.
    default:
      return LevelsConfig::Instance()->GetLevelSceneName();
  }
}

bool Start() {
  UserData* user = DataManager::Instance()->userData.Get();
  // The exact cost is enough: a challenge is refused at 9 energy and leaves 0 at 10.
  if (!Offered() || !user || user->CurrentEnergy() < Cost()) return false;
  user->SetCurrentEnergy(user->CurrentEnergy() - Cost());
  OnGameAnalytic().LogGameRetry();
  LoadingPanel::Instance()->GotoScene(Scene(), [] { OnGameManager::Instance()->GamePrepare(); });
  return true;
}

}  // namespace RunRetry
