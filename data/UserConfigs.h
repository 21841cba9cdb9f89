// The player's account level and the experience gathered within it; each level's need comes
// from the remote experience curve.
#pragma once

#include <functional>
#include <string>

#include "framework/Tesk_Singleton.h"

class UserConfigs : public Tesk_PersistentSingleton<UserConfigs> {
 public:
  static constexpr const char* UserLevelString = "UserLevelString";
  static constexpr const char* UserEXPString = "PlayerExp";

  static int GetUserLevel();
  static int GetCurrentExp();
  static int GetExpForNextLevel();
  static std::string GetUserLevelForDisplay();
  // Calls back true once per level gained, then false once.
  static void AddExp(int amount, const std::function<void(bool)>& isUpgradeLevel);
};
