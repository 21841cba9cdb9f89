// Background music on one source: one of four tracks chosen by MUSIC_TYPE, started and stopped
// with short volume fades on real time, so they run on while the game is paused (time scale 0).
// Every scene change fades it out and rewinds it; screens pick their track and fade it in.
#pragma once

#include "framework/Tesk_Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Routine.h"

namespace TeskSDK::Utility {

enum class MUSIC_TYPE { HOME = 0, GAME = 1, GAME1 = 2, GAME_BOSS = 3 };

class MusicPlayer : public Tesk_PersistentSingleton<MusicPlayer> {
 public:
  // Preference holding the music setting (1 on, anything else off; on when absent).
  static constexpr const char* kMusicOnKey = "Global_Data_IsMusic";
  static bool IsMusicOn();

  engine::Ref<engine::AudioSource> audioSource;
  engine::AudioClip musicHome, musicStage1_4, musicStage2_3, musicGameBoss;
  float volumeMusic = 0.7f;  // full music volume
  float currVolume = 0.7f;   // last volume set through SetVolume
  float musicLength = 0.0f;
  engine::RoutineHandle fadeRoutine;  // the running fade; none when no fade runs

  void OnCreated() override;
  void OnDeactivated() override;

  // Chooses the track; does not start it.
  void SetupAudioMusic(MUSIC_TYPE type);
  // Plays when the music setting is on.
  void PlayMusic();
  void SetVolume(float volume);
  void SetPosition(float position, bool andStop);
  // Fades out over `sec` real seconds, then pauses (and rewinds when resetPosition).
  void SmoothPause(float sec, bool resetPosition);
  // Plays and fades in over `sec` real seconds, to currVolume or, from silence, volumeMusic.
  void SmoothPlay(float sec);

  float GetVolume() const { return currVolume; }
  float GetPosition() const;
  bool IsPlaying() const;
  void PauseMusic();
  // Playback speed and pitch of the music, capped at 3.
  void SetSpeed(float speed);
  void UpdateMusicLength();
  bool CheckUsingAudioSource() const { return true; }

  static void Describe(engine::Fields<MusicPlayer>& f);

 private:
  void StopFade();
  void BeginFade(engine::Routine fade);
  float FadeStep(float sec) const;
  engine::Routine FadeOut(float sec, bool resetPosition);
  engine::Routine FadeIn(float sec);
  bool fading_ = false;
};

}  // namespace TeskSDK::Utility

using TeskSDK::Utility::MUSIC_TYPE;
using TeskSDK::Utility::MusicPlayer;
