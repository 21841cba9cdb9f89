// The game's audio output: loads clips and plays them on voices (sources) mixed by SDL_mixer.
// Without a usable sound device it runs silent, keeping the same clip lengths, voice states and
// play positions, so game logic and tests behave the same with or without sound.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// A loaded clip. Ids from one Open stay valid until Close; the default id is invalid.
struct ClipId {
  int index = -1;
  std::uint32_t device = 0;
  constexpr bool IsValid() const { return index >= 0; }
  friend constexpr bool operator==(const ClipId&, const ClipId&) = default;
};

// A voice: one audio source with a clip, a volume and a loop flag, which can also carry
// overlapping one-shots. Valid until DestroyVoice or Close; the default id is invalid.
struct VoiceId {
  int index = -1;
  std::uint32_t serial = 0;
  constexpr bool IsValid() const { return index >= 0; }
  friend constexpr bool operator==(const VoiceId&, const VoiceId&) = default;
};

struct AudioSettings {
  int frequency = 44100;  // 44100 or 22050
  int channels = 2;       // 2 (stereo) or 1 (mono)
  int mixChannels = 32;   // mixer channels to start with; more are added when all are busy
  // Run silent without looking for an output: clip lengths come from the file headers, nothing
  // is decoded and no mixer thread runs. For runs nobody listens to (headless play, tools).
  bool silent = false;
};

class AudioDevice {
 public:
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens the sound output. Returns true when sound is audible; false means the device runs
  // silent (asked for, no driver, no device, or another AudioDevice already owns the mixer),
  // which is a normal state: every later call still works. Opening an open device changes nothing.
  bool Open(const AudioSettings& settings = {});
  // Stops all sound and frees clips and voices; their ids become invalid.
  void Close();
  bool IsOpen() const;
  bool IsSilent() const;
  // Identifies this opening of the device: clip ids carry it, so a holder can tell whether an id
  // it cached still belongs to the open device. 0 while closed.
  std::uint32_t Serial() const;

  // Loads a WAV or OGG file, cached by path. A missing or unreadable file gives an invalid id
  // and one log line; later calls with that id do nothing.
  ClipId LoadClip(const std::string& path);
  // Length in seconds (0 for an invalid id), also when silent.
  float ClipLength(ClipId clip) const;

  VoiceId CreateVoice();
  void DestroyVoice(VoiceId voice);

  // Changing the clip stops the voice's main clip and rewinds it; one-shots carry on.
  void SetClip(VoiceId voice, ClipId clip);
  ClipId Clip(VoiceId voice) const;
  void SetLoop(VoiceId voice, bool loop);
  bool Loop(VoiceId voice) const;
  // Playback speed of the main clip, which shifts its pitch with it: 2 plays it twice as fast
  // and an octave higher. More than 0, at most kMaxSpeed; other values are logged and ignored.
  // The mixer has no rate control, so a clip at another speed is played from a resampled copy.
  static constexpr float kMaxSpeed = 3.0f;
  static bool IsValidSpeed(float speed) { return speed > 0.0f && speed <= kMaxSpeed; }
  void SetSpeed(VoiceId voice, float speed);
  float Speed(VoiceId voice) const;
  // Volume 0..1; applies at once to the main clip and the voice's one-shots.
  void SetVolume(VoiceId voice, float volume);
  float Volume(VoiceId voice) const;

  // Plays the main clip from the current position; a voice that is already playing starts
  // over from 0, a paused one continues where it stopped (its one-shots resume too).
  void Play(VoiceId voice);
  // Fire-and-forget: plays clip once at the voice's volume times volumeScale, overlapping
  // whatever the voice plays; nothing is cut off. On a paused voice it waits for Resume.
  void PlayOneShot(VoiceId voice, ClipId clip, float volumeScale = 1.0f);
  // Stops the main clip and every one-shot, rewinds to 0 and clears the pause.
  void Stop(VoiceId voice);
  // Pause holds the main clip and the one-shots where they are; Resume continues them.
  void Pause(VoiceId voice);
  void Resume(VoiceId voice);
  // True while the main clip or a one-shot of the voice sounds (not paused).
  bool IsPlaying(VoiceId voice) const;
  bool IsPaused(VoiceId voice) const;
  // The main clip is under way (paused or not), one-shots aside.
  bool IsClipPlaying(VoiceId voice) const;
  // Seconds into the main clip (clip time: at speed 2 it advances two seconds a second); 0 once
  // it has stopped or ended.
  float Position(VoiceId voice) const;
  // Moves the main clip's play position (clamped to the clip; wrapped for a looping voice).
  // A stopped voice starts from there at the next Play.
  void SetPosition(VoiceId voice, float seconds);

  // Holds the whole output, as the platform does while the application is in the background:
  // nothing sounds and no position advances, but every voice keeps its own state, so voices
  // paused on their own stay paused after the output resumes. Sounds started meanwhile begin
  // when it resumes.
  void SetOutputPaused(bool paused);
  bool IsOutputPaused() const;

  // Scales every voice; 0..1, default 1.
  void SetMasterVolume(float volume);
  float MasterVolume() const;

  // Advances play positions by the engine's unscaled frame time and ends finished clips.
  // Positions never read a clock of their own, so they follow the engine's time exactly.
  void Update(float unscaledDeltaSeconds);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
