// The pair of events every equipment change logs: one with the copy's code, one with the scene
// name of the campaign level the player is on.
#pragma once

#include <string>

namespace EquipAnalytics {
// "{stage:00}_{level:00}" of the current campaign level, read without touching the level
// choice: LevelsConfig::GetLevelSceneName would also reset the adventure choice and the
// difficulty of the run being set up.
std::string CurrentLevelName();
void LogChange(const char* event, const char* parameter, int code, const char* levelEvent, const char* levelParameter);
}  // namespace EquipAnalytics
