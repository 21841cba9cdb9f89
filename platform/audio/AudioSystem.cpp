/*
 * Ties one audio device to the engine's life: Device() opens it on demand, and the frame and pause
 * hooks pass it time and holds only if it is already open, so a game without sound never opens
 * one. Clip names become content paths before they reach the device.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace engine {

namespace {
// Process-wide, like the options it comes from: an engine made later opens its device the same way.
AudioSettings g_deviceSettings;
}  // namespace

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
  device_.Close();
}

AudioSystem& AudioSystem::Get() { return Engine::Current().GetOrAddSystem<AudioSystem>(); }

AudioSystem* AudioSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<AudioSystem>() : nullptr;
}

AudioDevice& AudioSystem::Device() {
  if (!device_.IsOpen()) device_.Open(g_deviceSettings);
  return device_;
}

void AudioSystem::SetDeviceSettings(const AudioSettings& settings) { g_deviceSettings = settings; }

std::string AudioSystem::ClipRelativePath(const std::string& name) {
  if (name.empty()) return {};
  std::string path = name.find('/') == std::string::npos ? "audio/" + name : name;
  const std::size_t slash = path.rfind('/');
  // The search starts after the last slash, so a dot in a folder name doesn't count: "v1.2/hit"
  // still becomes "v1.2/hit.wav".
  if (path.find('.', slash + 1) == std::string::npos) path += ".wav";
  return path;
}

ClipId AudioSystem::LoadClip(const std::string& name) {
  if (name.empty() || failed_.contains(name)) return {};
  // Same rule as every content name: nothing outside the content folder.
  if (name.find("..") != std::string::npos || name[0] == '/') {
    Log::Warning("AudioSystem: clip \"" + name + "\" is not a content path");
    failed_.insert(name);
    return {};
  }
  const ClipId id = Device().LoadClip(Content::PathOf(ClipRelativePath(name)));
  // Failed names are kept for the life of this system, so a repeated request returns at the top
  // without another load or log line, even if the file appears later.
  if (!id.IsValid()) failed_.insert(name);
  return id;
}

void AudioSystem::EndFrame() {
  if (device_.IsOpen()) device_.Update(Engine::Current().unscaledDeltaTime());
}

void AudioSystem::OnAppPause(bool paused) {
  if (device_.IsOpen()) device_.SetOutputPaused(paused);
}

}  // namespace engine
