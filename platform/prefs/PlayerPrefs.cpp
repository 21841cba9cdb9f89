/*
 * Forwards preference calls to the store of the current engine's PrefsSystem, or to one held in
 * memory when there is no engine. Store() makes that choice anew on each call, and nothing here
 * moves values from the in-memory store to an engine that starts later.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/PrefsSystem.h"

namespace engine {

namespace PlayerPrefs {

PrefStore& Store() {
  // The system is added on first use, so callers need no setup step.
  if (Engine::HasCurrent()) return Engine::Current().GetOrAddSystem<PrefsSystem>().Store();
  // Code that runs with no engine (a tool, a stray static) still gets working preferences, but
  // nothing it writes outlives the process.
  static PrefStore detached;
  // Static, so the warning comes once per process and not with each access.
  static bool warned = false;
  if (!warned) {
    warned = true;
    Log::Warning("PlayerPrefs used with no engine: values are kept in memory only");
  }
  return detached;
}

int32_t GetInt(const std::string& key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
float GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}
void SetInt(const std::string& key, int32_t value) { Store().SetInt(key, value); }
void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
bool HasKey(const std::string& key) { return Store().HasKey(key); }
void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void DeleteAll() { Store().DeleteAll(); }

void Save() {
  // Without an engine there is nothing to commit to, so the call does nothing and does not warn.
  if (Engine::HasCurrent()) Engine::Current().GetOrAddSystem<PrefsSystem>().Commit();
}

}  // namespace PlayerPrefs

}  // namespace engine
