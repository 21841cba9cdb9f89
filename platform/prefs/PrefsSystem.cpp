/*
 * Opens the store on first demand and commits it only when changes are waiting.
 */
#include "platform/prefs/PrefsSystem.h"

#include "platform/engine/Log.h"
#include "platform/engine/Log.h"

namespace engine {

PrefsSystem::~PrefsSystem() {
  if (opened_) store_.Close();
}

PrefStore& PrefsSystem::Store() {
  if (!opened_) {
    // Set before the attempt, so a failed open is not tried again on each call.
    opened_ = true;
    const std::string& folder = Engine::Current().dataDir();
    if (folder.empty()) {
      Log::Warning("PrefsSystem: the engine has no data folder; preferences stay in memory");
    } else if (!store_.Open(folder)) {
      Log::Error("PrefsSystem: could not open the preference store in '" + folder + "'; preferences stay in memory");
    }
  }
  return store_;
}

bool PrefsSystem::Commit() {
  // Checks the flag instead of calling Store(), so a commit never opens the database.
  if (!opened_ || !store_.IsOpen()) return true;
  if (store_.PendingWrites() == 0) return true;
  return store_.Commit();
}

void PrefsSystem::OnAppPause(bool paused) {
  if (paused) Commit();
}

}  // namespace engine
