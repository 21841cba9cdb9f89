/*
 * Turns one equipment change into two analytics events, the second naming the current level.
 */
#include "equipment/EquipAnalytics.h"

#include "data/LevelsConfig.h"
#include "services/AnalyticHelperCore.h"

std::string EquipAnalytics::CurrentLevelName() {
  LevelsConfig* levels = LevelsConfig::Instance();
  // Without a level configuration the name for stage 0, level 0 is used, so LogChange still sends
  // both events. A missing stage likewise counts as level 0.
  if (!levels) return LevelsConfig::SceneName(0, 0);
  IStage* stage = levels->CurrentStageData();
  return LevelsConfig::SceneName(levels->CurrentStage(), stage ? stage->CurrentLevelInStage() : 0);
}

void EquipAnalytics::LogChange(const char* event, const char* parameter, int code, const char* levelEvent,
                               const char* levelParameter) {
  AnalyticHelperCore::LogEvent(event, parameter, std::to_string(code));
  AnalyticHelperCore::LogEvent(levelEvent, levelParameter, CurrentLevelName());
}
