/*
 * Keeps a source's settings in its own fields and mirrors them onto a device voice, so they can be
 * set before that voice exists. Voice() is the gate: it makes the voice on first need, or again
 * once the device has been reopened, and copies clip, loop, pitch and volume to it. The setters
 * for those values store them and forward them only to a voice already made. Play and PlayOneShot
 * are refused on an inactive source, and deactivation stops everything.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

// Infinity and NaN both give 0, so a broken value is silent rather than loud.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// A copy that its singleton is already throwing away must not be heard for its last frame.
bool BeingDestroyed(const GameObject& go) {
  for (const GameObject* o = &go; o; o = o->Parent())
    if (o->IsDestroyPending()) return true;
  return false;
}

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& f) {
  f("clip", &AudioSource::clip_)("volume", &AudioSource::volume_)("loop", &AudioSource::loop_);
  f("playOnAwake", &AudioSource::playOnAwake_)("mute", &AudioSource::mute_);
}

VoiceId AudioSource::Voice() {
  AudioDevice& device = AudioSystem::Get().Device();
  // The serial identifies one opening of the device, so a voice kept from before a Close fails
  // this test and is replaced.
  if (voice_.IsValid() && device_ == device.Serial()) return voice_;
  voice_ = device.CreateVoice();
  device_ = device.Serial();
  // Describe binds volume_ directly, past the clamp in SetVolume, so a field value of 1.5 becomes
  // 1 here.
  volume_ = Clamp01(volume_);
  device.SetClip(voice_, clip_.Id());
  device.SetLoop(voice_, loop_);
  device.SetSpeed(voice_, pitch_);
  ApplyVolume();
  return voice_;
}

bool AudioSource::CanSound(const char* action) const {
  if (IsActiveAndEnabled()) return true;
  Log::Warning("AudioSource on " + gameObject().name() + ": " + action + " ignored, the source is inactive");
  return false;
}

void AudioSource::ApplyVolume() {
  if (voice_.IsValid()) AudioSystem::Get().Device().SetVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::SetClip(const AudioClip& clip) {
  clip_ = clip;
  seekPending_ = false;
  if (voice_.IsValid()) AudioSystem::Get().Device().SetClip(Voice(), clip_.Id());
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  ApplyVolume();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (voice_.IsValid()) AudioSystem::Get().Device().SetLoop(Voice(), loop_);
}

void AudioSource::SetPitch(float pitch) {
  if (!AudioDevice::IsValidSpeed(pitch)) {
    Log::Warning("AudioSource on " + gameObject().name() + ": pitch " + std::to_string(pitch) + " ignored (above 0, at most " +
                 std::to_string(AudioDevice::kMaxSpeed) + ")");
    return;
  }
  pitch_ = pitch;
  if (voice_.IsValid()) AudioSystem::Get().Device().SetSpeed(Voice(), pitch_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::Play() {
  if (!CanSound("Play")) return;
  AudioDevice& device = AudioSystem::Get().Device();
  const VoiceId voice = Voice();
  if (!clip_.IsLoaded()) return;
  // Already under way from a sought position: starting again would rewind it.
  const bool sought = std::exchange(seekPending_, false);
  // After SetTime(3) on a playing clip, the first Play leaves it running from 3; the flag is now
  // used up, so a second Play starts over at 0. A paused clip goes on to device.Play, which
  // continues it.
  if (sought && device.IsClipPlaying(voice) && !device.IsPaused(voice)) return;
  device.Play(voice);
}

void AudioSource::Pause() {
  if (voice_.IsValid()) AudioSystem::Get().Device().Pause(Voice());
}

void AudioSource::UnPause() {
  if (voice_.IsValid() && CanSound("UnPause")) AudioSystem::Get().Device().Resume(Voice());
}

void AudioSource::Stop() {
  seekPending_ = false;
  if (voice_.IsValid()) AudioSystem::Get().Device().Stop(Voice());
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  if (!CanSound("PlayOneShot")) return;
  const ClipId id = clip.Id();
  // Tested before Voice(), so a clip that didn't load creates no voice.
  if (!id.IsValid()) return;
  AudioSystem::Get().Device().PlayOneShot(Voice(), id, volumeScale);
}

bool AudioSource::isPlaying() const {
  return voice_.IsValid() && AudioSystem::Get().Device().IsPlaying(voice_);
}

bool AudioSource::isPaused() const {
  return voice_.IsValid() && AudioSystem::Get().Device().IsPaused(voice_);
}

float AudioSource::time() const {
  return voice_.IsValid() ? AudioSystem::Get().Device().Position(voice_) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  seekPending_ = true;
  // The position is held by the voice, so seeking makes one even on a source that has never
  // played.
  AudioSystem::Get().Device().SetPosition(Voice(), seconds);
}

void AudioSource::OnActivated() {
  if (playOnAwake_ && clip_.IsSet() && !BeingDestroyed(gameObject())) Play();
}

void AudioSource::OnDeactivated() { Stop(); }

void AudioSource::OnDestroyed() {
  if (!voice_.IsValid()) return;
  // Find rather than Get, because Get would add a new audio system during engine teardown.
  if (AudioSystem* system = AudioSystem::Find()) system->Device().DestroyVoice(voice_);
  voice_ = {};
}

ENGINE_REGISTER_COMPONENT(AudioSource)

}  // namespace engine
