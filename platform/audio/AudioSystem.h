// The engine's side of audio: owns the current engine's AudioDevice, opens it the first time
// something needs sound (running silent when no output exists), advances it with the frame's
// unscaled time and holds the whole output while the application is paused.
#pragma once

#include <string>
#include <unordered_set>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/Engine.h"

namespace engine {

class AudioSystem : public EngineSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // The current engine's audio system, added on first use.
  static AudioSystem& Get();
  // Null when the current engine has none yet (teardown paths must not create one).
  static AudioSystem* Find();

  // Opened on first call; a device that found no output is silent, never an error.
  AudioDevice& Device();

  // What every audio system opens its device with from now on (a headless run asks for a
  // silent one); a device already open keeps what it has.
  static void SetDeviceSettings(const AudioSettings& settings);

  // Loads a clip by content name: "button_click" is "audio/button_click.wav"; a name with a
  // folder is taken from the content root; a name without an extension gets ".wav". A clip
  // that cannot be loaded is logged the first time only.
  ClipId LoadClip(const std::string& name);
  // The path under the content root that a clip name stands for ("" for an empty name).
  static std::string ClipRelativePath(const std::string& name);

  // Positions follow the time the frame took, after everything that frame started a sound.
  void EndFrame() override;
  void OnAppPause(bool paused) override;

 private:
  AudioDevice device_;
  std::unordered_set<std::string> failed_;
};

}  // namespace engine
