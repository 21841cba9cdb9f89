/*
 * Plays sound effects through two sets of audio sources: one-shot effects rotate through chanels,
 * while a gun type picks its own entry in GunShootChanel. Playing checks the saved sound setting
 * first, and lookups by a given index go through Channel, which turns a bad index into a warning
 * and null.
 */
#include "services/SoundManager.h"

#include <cstdio>

#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/AnalyticHelperCore.h"

ENGINE_REGISTER_COMPONENT(SoundManager)

namespace {
// Screams use this fixed entry of chanels, so the list needs at least six sources; with fewer,
// Channel logs a warning and no scream plays.
constexpr int kEnemyScreamChannel = 5;
}

void SoundManager::Describe(engine::Fields<SoundManager>& f) {
  f("chanels", &SoundManager::chanels)("GunShootChanel", &SoundManager::GunShootChanel);
  f("buttonClick", &SoundManager::buttonClick)("sfxGameWin", &SoundManager::sfxGameWin);
  f("sfxGameLose", &SoundManager::sfxGameLose)("sfxDrone", &SoundManager::sfxDrone);
  f("sfxExp", &SoundManager::sfxExp)("sfxChoseSkill", &SoundManager::sfxChoseSkill);
  f("sfxSellectSkill", &SoundManager::sfxSellectSkill)("sfxGateOpen", &SoundManager::sfxGateOpen);
  f("sfxBossDie", &SoundManager::sfxBossDie)("sfxEnemyDie", &SoundManager::sfxEnemyDie);
  f("sfxEnemyScream", &SoundManager::sfxEnemyScream)("sfxThrowGrenade", &SoundManager::sfxThrowGrenade);
  f("sfxGrenadeExplosion", &SoundManager::sfxGrenadeExplosion)("sfxMolotov", &SoundManager::sfxMolotov);
  f("sfxBrokeMolotov", &SoundManager::sfxBrokeMolotov)("sfxRadar", &SoundManager::sfxRadar);
  f("sfxBoss", &SoundManager::sfxBoss)("sfxOpenBox", &SoundManager::sfxOpenBox);
  f("sfxPlayerHurt", &SoundManager::sfxPlayerHurt)("sfxPlayerGirlHurt", &SoundManager::sfxPlayerGirlHurt);
  f("sfxMerge", &SoundManager::sfxMerge)("sfxOpenChest", &SoundManager::sfxOpenChest);
  f("sfxPlacingMine", &SoundManager::sfxPlacingMine)("sfxMineExploded", &SoundManager::sfxMineExploded);
  f("sfxEvoUpgraded", &SoundManager::sfxEvoUpgraded)("sfxLightningExploded", &SoundManager::sfxLightningExploded);
  f("sfxRocketLaunch", &SoundManager::sfxRocketLaunch)("sfxRocketExploded", &SoundManager::sfxRocketExploded);
  f("sfxDroneSShoot", &SoundManager::sfxDroneSShoot);
  f("sfxBulletDroneSExploded", &SoundManager::sfxBulletDroneSExploded);
}

// A setting that was never saved counts as on, and any value other than 1 as off.
bool SoundManager::IsSoundOn() { return engine::PlayerPrefs::GetInt(kSoundOnKey, 1) == 1; }

// Null can mean an index out of range, which is logged, or an entry whose reference yields
// nothing, which is not; callers test for it before use.
engine::AudioSource* SoundManager::Channel(const std::vector<engine::Ref<engine::AudioSource>>& list,
                                           int index, const char* listName) const {
  if (index < 0 || index >= static_cast<int>(list.size())) {
    engine::Log::Warning("SoundManager: no " + std::string(listName) + " channel " + std::to_string(index) +
                         " (" + std::to_string(list.size()) + " set)");
    return nullptr;
  }
  return list[static_cast<size_t>(index)].Get();
}

void SoundManager::PlaySingleSound(const engine::AudioClip& clip, float soundVolume) {
  if (!IsSoundOn() || !clip.IsLoaded()) return;
  if (chanels.empty()) {
    // Content without channels: effects are silent, said once rather than on every shot.
    if (!warnedNoChannels_) engine::Log::Warning("SoundManager on " + gameObject().name() + ": no one-shot channels");
    warnedNoChannels_ = true;
    return;
  }
  // Brings a position outside the list back to the first source before it is used as an index.
  if (channel < 0 || channel >= static_cast<int>(chanels.size())) channel = 0;
  if (engine::AudioSource* source = chanels[static_cast<size_t>(channel)].Get()) source->PlayOneShot(clip, soundVolume);
  // Advances even when the entry held no source, so an empty one costs one sound instead of
  // blocking the rotation. With 3 channels the order is 0, 1, 2, 0.
  channel = channel + 1 == static_cast<int>(chanels.size()) ? 0 : channel + 1;
}

// The click is logged even with sound off, because the setting only stops PlaySingleSound.
void SoundManager::PlayGameButton(const std::string& where) {
  PlaySingleSound(buttonClick, 1.0f);
  AnalyticHelperCore::LogEvent("Button_Click", "ButtonClickPos", where);
}

void SoundManager::PlayGameButton() { PlaySingleSound(buttonClick, 1.0f); }

void SoundManager::PlayGunShoot(int type) {
  if (!IsSoundOn()) return;
  if (engine::AudioSource* source = Channel(GunShootChanel, type, "gun")) {
    // Rewinds first so that each shot starts at the beginning of the clip.
    source->SetTime(0.0f);
    source->Play();
  }
}

void SoundManager::UpdateGunVolum(int tier) {
  // Tier 0 gives 0.4, tier 2 gives 0.7 and tier 4 gives 1.0; the result goes to every gun source,
  // whatever its type.
  const float volume = 0.4f + 0.15f * static_cast<float>(tier);
  for (const auto& gun : GunShootChanel)
    if (engine::AudioSource* source = gun.Get()) source->SetVolume(volume);
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(volume));
  engine::Log::Error(std::string(text) + "   volum,");
}

void SoundManager::PlayEnemyScream() {
  // Bypasses the rotation of PlaySingleSound, so the channel of the next effect does not change.
  if (!IsSoundOn() || !sfxEnemyScream.IsLoaded()) return;
  if (engine::AudioSource* source = Channel(chanels, kEnemyScreamChannel, "one-shot"))
    source->PlayOneShot(sfxEnemyScream, 0.8f);
}

void SoundManager::Stop(int channelIndex) {
  if (engine::AudioSource* source = Channel(chanels, channelIndex, "one-shot")) source->Stop();
}

bool SoundManager::IsPlaying(int channelIndex) const {
  const engine::AudioSource* source = Channel(chanels, channelIndex, "one-shot");
  return source && source->isPlaying();
}

// Only the one-shot sources are paused and resumed here; entries without a source are skipped.
void SoundManager::OnAppPause(bool paused) {
  for (const auto& ref : chanels) {
    engine::AudioSource* source = ref.Get();
    if (!source) continue;
    if (paused) source->Pause();
    else source->UnPause();
  }
}
