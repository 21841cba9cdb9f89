/*
 * Keeps a zero-based level and the experience gathered within it in the preferences, and measures
 * them against a linear remote curve. AddExp drives the flow: GetExpForNextLevel reads the stored
 * level afresh, so each gained level must be written before the next need is asked for.
 */
#include "data/UserConfigs.h"

#include <cstdint>

#include "data/GlobalConfig.h"
#include "data/QuestNames.h"
#include "data/RemoteConfig.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Prefs = engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(UserConfigs)

int UserConfigs::GetUserLevel() { return Prefs::GetInt(UserLevelString, 0); }
int UserConfigs::GetCurrentExp() { return Prefs::GetInt(UserEXPString, 0); }

int UserConfigs::GetExpForNextLevel() {
  const UserRemoteConfig& curve = RemoteConfig::Instance()->UserConfig;
  // With exp_base 100 and exp_multiple 50, level 0 needs 150 and level 1 needs 200. The 64-bit sum
  // lets the clamp below see the true value.
  const int64_t need = static_cast<int64_t>(curve.exp_base) + static_cast<int64_t>(curve.exp_multiple) * (GetUserLevel() + 1);
  return static_cast<int>(need > INT32_MAX ? INT32_MAX : (need < INT32_MIN ? INT32_MIN : need));
}

std::string UserConfigs::GetUserLevelForDisplay() {
  const int shown = GetUserLevel() + 1;
  // Stored level 4 is shown as 5, so building this text also reports the achievement from there
  // on.
  if (shown > 4) GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Achievement, ACHIEVEMENT_NAME::ReachPlayerLv, 1);
  return std::to_string(shown);
}

void UserConfigs::AddExp(int amount, const std::function<void(bool)>& isUpgradeLevel) {
  int64_t total = static_cast<int64_t>(amount) + GetCurrentExp();
  for (;;) {
    const int need = GetExpForNextLevel();
    if (need <= 0) {
      // A curve without a positive need would level up without end; the experience is kept
      // until the remote values are mended.
      const UserRemoteConfig& curve = RemoteConfig::Instance()->UserConfig;
      engine::Log::Error("UserConfigs: level " + std::to_string(GetUserLevel()) + " needs " + std::to_string(need) +
                         " experience (exp_base " + std::to_string(curve.exp_base) + ", exp_multiple " +
                         std::to_string(curve.exp_multiple) + "); no level-up");
    }
    // The comparison is strict: a total equal to the need stays in the level. With needs of 150,
    // 200 and 250, a total of 400 gains two levels and leaves 50.
    if (need > 0 && total > need) {
      // Level and zeroed experience are stored before the callback, so a callback that reads them
      // sees the new level.
      Prefs::SetInt(UserLevelString, GetUserLevel() + 1);
      Prefs::SetInt(UserEXPString, 0);
      if (isUpgradeLevel) isUpgradeLevel(true);
      total -= need;
      continue;
    }
    Prefs::SetInt(UserEXPString, static_cast<int>(total > INT32_MAX ? INT32_MAX : (total < 0 ? 0 : total)));
    if (isUpgradeLevel) isUpgradeLevel(false);
    break;
  }
  GlobalConfig::Instance()->beginnerMission.helper.CheckUserLevel();
}
