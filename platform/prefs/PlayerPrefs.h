// The game's preference store as game code sees it: integers, floats and strings by key,
// backed by the current engine's PrefStore in the data folder. Writes are kept in memory at once
// and committed together at the end of the frame, at app pause and at quit.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class PrefStore;

namespace PlayerPrefs {
int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
std::string GetString(const std::string& key, const std::string& defaultValue = {});
void SetInt(const std::string& key, int32_t value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
// Commits now (the engine also does at every frame's end).
void Save();
// The store behind it (opened on first use in the engine's data folder).
PrefStore& Store();
}  // namespace PlayerPrefs

}  // namespace engine
