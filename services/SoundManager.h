// Plays every sound effect of the game: fire-and-forget one-shots spread round-robin over a
// fixed set of channels, each effect at its own volume, plus one restartable channel per gun
// type. Every effect honours the player's sound setting; the counted button click also logs
// the button-press analytics event, with sound on or off. Kept across scenes by content.
#pragma once

#include <string>
#include <vector>

#include "framework/Tesk_Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

class SoundManager : public Tesk_PersistentSingleton<SoundManager> {
 public:
  // Preference holding the sound setting (1 on, anything else off; on when absent).
  static constexpr const char* kSoundOnKey = "Global_Data_IsSoundOn";
  static bool IsSoundOn();

  int channel = 0;  // the one-shot channel that plays next
  std::vector<engine::Ref<engine::AudioSource>> chanels;
  std::vector<engine::Ref<engine::AudioSource>> GunShootChanel;  // by gun type, each with its clip

  engine::AudioClip buttonClick, sfxGameWin, sfxGameLose, sfxDrone, sfxExp, sfxChoseSkill,
      sfxSellectSkill, sfxGateOpen, sfxBossDie, sfxEnemyDie, sfxEnemyScream, sfxThrowGrenade,
      sfxGrenadeExplosion, sfxMolotov, sfxBrokeMolotov, sfxRadar, sfxBoss, sfxOpenBox, sfxPlayerHurt,
      sfxPlayerGirlHurt, sfxMerge, sfxOpenChest, sfxPlacingMine, sfxMineExploded, sfxEvoUpgraded,
      sfxLightningExploded, sfxRocketLaunch, sfxRocketExploded, sfxDroneSShoot, sfxBulletDroneSExploded;

  // The one path of every effect; a missing clip or the sound setting off plays nothing and
  // leaves `channel` where it is.
  void PlaySingleSound(const engine::AudioClip& clip, float soundVolume);
  // The click, then "Button_Click" with "ButtonClickPos" = where (logged with sound off too).
  void PlayGameButton(const std::string& where);
  void PlayGameButton();
  // Restarts the shot of this gun type (cutting its previous shot).
  void PlayGunShoot(int type);
  void UpdateGunVolum(int tier);

  void PlayGameWin() { PlaySingleSound(sfxGameWin, 0.7f); }
  void PlayGameLose() { PlaySingleSound(sfxGameLose, 1.0f); }
  void PlayBossComing() { PlaySingleSound(sfxBoss, 1.0f); }
  void PlayBossDie() { PlaySingleSound(sfxBossDie, 1.0f); }
  void PlayPlayerHurting() { PlaySingleSound(sfxPlayerHurt, 1.0f); }
  void PlayPlayerGirlHurting() { PlaySingleSound(sfxPlayerGirlHurt, 0.5f); }
  void PlayExp() { PlaySingleSound(sfxExp, 0.05f); }
  void PlayOpenGate() { PlaySingleSound(sfxGateOpen, 0.2f); }
  void PlayChooseSkill() { PlaySingleSound(sfxChoseSkill, 0.5f); }
  void PlaySellectSkill() { PlaySingleSound(sfxSellectSkill, 0.5f); }
  void PlayThrowExplosion() { PlaySingleSound(sfxThrowGrenade, 0.5f); }
  void PlayGrenadeExplosion() { PlaySingleSound(sfxGrenadeExplosion, 0.35f); }
  void PlayMolotovExplosion() { PlaySingleSound(sfxMolotov, 0.5f); }
  void PlayBrokeMolotov() { PlaySingleSound(sfxBrokeMolotov, 0.5f); }
  void PlayExplosiveMine(bool isExplode) { PlaySingleSound(isExplode ? sfxMineExploded : sfxPlacingMine, 0.5f); }
  void PlayLightningExplosion() { PlaySingleSound(sfxLightningExploded, 0.1f); }
  void PlayRocketLaunch() { PlaySingleSound(sfxRocketLaunch, 0.2f); }
  void PlayRocketExplosion() { PlaySingleSound(sfxRocketExploded, 0.2f); }
  void PlayDrone() { PlaySingleSound(sfxDrone, 0.35f); }
  void PlayDroneSShoot() { PlaySingleSound(sfxDroneSShoot, 0.3f); }
  void PlayBulletDroneSExplosion() { PlaySingleSound(sfxBulletDroneSExploded, 0.1f); }
  void PlayRadarExplosion() { PlaySingleSound(sfxRadar, 0.5f); }
  void PlayOpenBox() { PlaySingleSound(sfxOpenBox, 0.5f); }
  void PlayOpenChest() { PlaySingleSound(sfxOpenChest, 0.5f); }
  void PlayMerge() { PlaySingleSound(sfxMerge, 0.9f); }
  void PlayUpgradeEvo() { PlaySingleSound(sfxEvoUpgraded, 0.9f); }
  void PlayOneHitKill() { PlaySingleSound(sfxOpenBox, 0.2f); }
  void PlayEnemyDie() { PlaySingleSound(sfxEnemyDie, 1.0f); }
  // On the sixth one-shot channel, outside the round-robin.
  void PlayEnemyScream();
  void Stop(int channelIndex);
  bool IsPlaying(int channelIndex) const;

  // Kept for callers; these effects have no sound.
  void PlaySelect() {}
  void PlayStar() {}
  void PlayCheckPoint() {}
  void PlayCollect() {}
  void PlayCoins() {}
  void PlayImpactExtend() {}
  void PlayBuy() {}
  void PlayDiamond() {}

  // Holds the one-shot channels while the application is away; the gun channels are left alone.
  void OnAppPause(bool paused) override;

  static void Describe(engine::Fields<SoundManager>& f);

 private:
  engine::AudioSource* Channel(const std::vector<engine::Ref<engine::AudioSource>>& list, int index,
                               const char* listName) const;
  bool warnedNoChannels_ = false;
};
