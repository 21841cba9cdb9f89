/*
 * Reads and writes the stored tutorial step directly in the preference store, keeping no copy; an
 * unset step reads 0.
 */
#include "data/TutorialManager.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(TutorialManager)

int TutorialManager::CacheTutor1() const { return engine::PlayerPrefs::GetInt(CACHE_TUTOR::CacheTutor1, 0); }
void TutorialManager::SetCacheTutor1(int value) { engine::PlayerPrefs::SetInt(CACHE_TUTOR::CacheTutor1, value); }
