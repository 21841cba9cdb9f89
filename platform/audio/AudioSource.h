// A sound source on an object: one main clip (played, paused, looped, sought) plus any number of
// overlapping one-shots, at the source's volume. Its voice on the audio device is made the first
// time it sounds. Deactivating the object stops everything it plays; destroying it frees the
// voice. Editor-set fields: clip, volume, loop, playOnAwake, mute.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  const AudioClip& clip() const { return clip_; }
  // Stops the main clip (one-shots carry on) and rewinds to the new clip's start.
  void SetClip(const AudioClip& clip);
  float volume() const { return volume_; }
  // 0..1; applies at once, one-shots included.
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  // Plays the clip each time the source becomes active.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
  // Speed (and with it pitch) of the main clip, 1 by default; see AudioDevice::SetSpeed.
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  // A muted source keeps playing (positions advance) without being heard.
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  // Plays the main clip: a paused clip continues, a stopped one starts from its position (0
  // unless SetTime moved it), a playing one starts over unless SetTime moved it since.
  void Play();
  void Pause();
  void UnPause();
  // Stops the main clip and every one-shot and rewinds.
  void Stop();
  // Fire-and-forget at volume() * volumeScale, overlapping whatever the source plays.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);

  // The main clip or a one-shot sounds (false while paused).
  bool isPlaying() const;
  bool isPaused() const;
  // Seconds into the main clip.
  float time() const;
  void SetTime(float seconds);
  // The device voice (invalid until the source first needs one); for diagnostics and tests.
  VoiceId voice() const { return voice_; }

  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;

  static void Describe(Fields<AudioSource>& f);

 private:
  // The voice on the current device, made the first time it is needed.
  VoiceId Voice();
  bool CanSound(const char* action) const;
  void ApplyVolume();

  AudioClip clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool mute_ = false;
  float pitch_ = 1.0f;

  VoiceId voice_;
  std::uint32_t device_ = 0;  // the device opening voice_ belongs to
  bool seekPending_ = false;  // SetTime since the clip last started
};

}  // namespace engine
