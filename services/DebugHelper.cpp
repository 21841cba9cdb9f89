/*
 * Passes each text on unchanged to the engine log; Debug lines come out at the Info level.
 */
#include "services/DebugHelper.h"

#include "platform/engine/Log.h"

void DebugHelper::Debug(const std::string& text) { engine::Log::Info(text); }
void DebugHelper::Warning(const std::string& text) { engine::Log::Warning(text); }
void DebugHelper::Error(const std::string& text) { engine::Log::Error(text); }
