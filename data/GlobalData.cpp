/*
 * Backs typed getters and setters with entries in the preference store, so the component holds no
 * state of its own. Two helpers map the booleans to integers, while the shutdown time passes
 * through as plain text.
 */
#include "data/GlobalData.h"

#include "data/GLOBAL_DATA.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Prefs = engine::PlayerPrefs;

namespace {
// Exactly 1 counts as true, so a stored 0 or 2 reads false. The default goes through the same
// test: passing 1 means on while the key is absent.
bool GetFlag(const char* key, int def) { return Prefs::GetInt(key, def) == 1; }
void SetFlag(const char* key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }
}  // namespace

ENGINE_REGISTER_COMPONENT(GlobalData)

bool GlobalData::IsAdmin() const { return GetFlag(GLOBAL_DATA::isAdmin, 0); }
void GlobalData::SetIsAdmin(bool value) { SetFlag(GLOBAL_DATA::isAdmin, value); }
bool GlobalData::IsFirstOpen() const { return GetFlag(GLOBAL_DATA::isFirstOpen, 0); }
void GlobalData::SetIsFirstOpen(bool value) { SetFlag(GLOBAL_DATA::isFirstOpen, value); }
// Sound, music and vibration default to 1, so they read as on until a value is stored; the other
// flags start false.
bool GlobalData::IsSoundOn() const { return GetFlag(GLOBAL_DATA::isSoundOn, 1); }
void GlobalData::SetIsSoundOn(bool value) { SetFlag(GLOBAL_DATA::isSoundOn, value); }
bool GlobalData::IsMusicOn() const { return GetFlag(GLOBAL_DATA::isMusic, 1); }
void GlobalData::SetIsMusicOn(bool value) { SetFlag(GLOBAL_DATA::isMusic, value); }
bool GlobalData::IsVibrate() const { return GetFlag(GLOBAL_DATA::isVibrate, 1); }
void GlobalData::SetIsVibrate(bool value) { SetFlag(GLOBAL_DATA::isVibrate, value); }
bool GlobalData::IsSetupNotification() const { return GetFlag(GLOBAL_DATA::isSetupNotification, 0); }
void GlobalData::SetIsSetupNotification(bool value) { SetFlag(GLOBAL_DATA::isSetupNotification, value); }
bool GlobalData::IsBuyIAPFirst() const { return GetFlag(GLOBAL_DATA::isBuyIAPFirst, 0); }
void GlobalData::SetIsBuyIAPFirst(bool value) { SetFlag(GLOBAL_DATA::isBuyIAPFirst, value); }
std::string GlobalData::ShutdownTime() const { return Prefs::GetString(GLOBAL_DATA::ShutdownTime, ""); }
void GlobalData::SetShutdownTime(const std::string& value) { Prefs::SetString(GLOBAL_DATA::ShutdownTime, value); }
