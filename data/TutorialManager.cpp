#include "data/TutorialManager.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(TutorialManager)

int TutorialManager::CacheTutor1() const { return engine::PlayerPrefs::GetInt(CacheTutor1Key, 0); }
void TutorialManager::SetCacheTutor1(int value) { engine::PlayerPrefs::SetInt(CacheTutor1Key, value); }
