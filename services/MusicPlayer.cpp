#include "services/MusicPlayer.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/prefs/PlayerPrefs.h"

namespace TeskSDK::Utility {

ENGINE_REGISTER_COMPONENT(MusicPlayer)

void MusicPlayer::Describe(engine::Fields<MusicPlayer>& f) {
  f("audioSource", &MusicPlayer::audioSource)("musicHome", &MusicPlayer::musicHome);
  f("musicStage1_4", &MusicPlayer::musicStage1_4)("musicStage2_3", &MusicPlayer::musicStage2_3);
  f("musicGameBoss", &MusicPlayer::musicGameBoss)("volumeMusic", &MusicPlayer::volumeMusic);
}

bool MusicPlayer::IsMusicOn() { return engine::PlayerPrefs::GetInt(kMusicOnKey, 1) == 1; }

void MusicPlayer::OnCreated() {
  Tesk_PersistentSingleton<MusicPlayer>::OnCreated();
  if (gameObject().IsDestroyPending()) return;  // a later copy, already on its way out
  if (audioSource) audioSource->SetPlayOnAwake(true);
}

void MusicPlayer::OnDeactivated() { StopFade(); }

void MusicPlayer::SetupAudioMusic(MUSIC_TYPE type) {
  if (!audioSource) return;
  switch (type) {
    case MUSIC_TYPE::GAME: audioSource->SetClip(musicStage1_4); break;
    case MUSIC_TYPE::GAME1: audioSource->SetClip(musicStage2_3); break;
    case MUSIC_TYPE::GAME_BOSS: audioSource->SetClip(musicGameBoss); break;
    default: audioSource->SetClip(musicHome); break;
  }
}

void MusicPlayer::PlayMusic() {
  if (IsMusicOn() && audioSource) audioSource->Play();
}

void MusicPlayer::SetVolume(float volume) {
  if (audioSource) audioSource->SetVolume(volume);
  currVolume = volume;
}

void MusicPlayer::SetPosition(float position, bool andStop) {
  if (!audioSource) return;
  audioSource->SetTime(position);
  if (andStop) audioSource->Pause();
  else audioSource->Play();
}

float MusicPlayer::GetPosition() const { return audioSource ? audioSource->time() : 0.0f; }

bool MusicPlayer::IsPlaying() const { return audioSource && audioSource->isPlaying(); }

void MusicPlayer::PauseMusic() {
  if (audioSource) audioSource->Pause();
}

void MusicPlayer::SetSpeed(float speed) {
  if (audioSource) audioSource->SetPitch(std::min(speed, engine::AudioDevice::kMaxSpeed));
}

void MusicPlayer::UpdateMusicLength() {
  musicLength = audioSource ? audioSource->clip().length() : 0.0f;
}

void MusicPlayer::SmoothPause(float sec, bool resetPosition) { BeginFade(FadeOut(sec, resetPosition)); }

void MusicPlayer::SmoothPlay(float sec) { BeginFade(FadeIn(sec)); }

void MusicPlayer::StopFade() {
  if (fadeRoutine) StopRoutine(fadeRoutine);
  fadeRoutine = {};
  fading_ = false;
}

void MusicPlayer::BeginFade(engine::Routine fade) {
  StopFade();
  // A fade runs up to its first frame wait inside StartRoutine; one that is already over (no
  // duration) leaves no handle behind.
  const engine::RoutineHandle started = StartRoutine(std::move(fade));
  if (fading_) fadeRoutine = started;
}

float MusicPlayer::FadeStep(float sec) const {
  // The fade lasts a number of frames fixed at its start. A frame that took no time (the first
  // one, or one called between frames before any) would make that number infinite and the
  // music would never pause, so such a frame counts as one frame at the target rate.
  float frame = engine::Time::unscaledDeltaTime();
  if (!(frame > 0.0f)) {
    const int fps = engine::Engine::Current().targetFrameRate();
    frame = 1.0f / static_cast<float>(fps > 0 ? fps : 60);
  }
  return frame / sec;
}

engine::Routine MusicPlayer::FadeOut(float sec, bool resetPosition) {
  fading_ = true;
  const float start = currVolume;
  if (sec > 0.0f) {
    const float step = FadeStep(sec);
    for (float t = 0.0f; t < 1.0f;) {
      t += step;
      SetVolume(start * (1.0f - std::min(t, 1.0f)));
      co_await engine::NextFrame{};
    }
  }
  if (audioSource) audioSource->Pause();
  SetVolume(0.0f);
  if (resetPosition && audioSource) audioSource->SetTime(0.0f);
  fading_ = false;
  fadeRoutine = {};
}

engine::Routine MusicPlayer::FadeIn(float sec) {
  fading_ = true;
  PlayMusic();
  float target = currVolume;
  if (!IsMusicOn()) {
    SetVolume(0.0f);
  } else {
    if (engine::Mathf::Approximately(currVolume, 0.0f)) target = volumeMusic;
    if (sec > 0.0f && target > 0.0f) {
      const float step = FadeStep(sec);
      for (float t = 0.0f; t < 1.0f;) {
        t += step;
        SetVolume(target * std::min(t, 1.0f));
        co_await engine::NextFrame{};
      }
    }
    SetVolume(target);
  }
  fading_ = false;
  fadeRoutine = {};
}

}  // namespace TeskSDK::Utility
