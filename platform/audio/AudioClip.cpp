/*
 * Resolves a clip name to an id and keeps it, even an invalid one, until the device serial
 * changes, so a failed load is not repeated.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioSystem.h"

namespace engine {

ClipId AudioClip::Id() const {
  if (name_.empty()) return {};
  AudioDevice& device = AudioSystem::Get().Device();
  if (device_ != device.Serial()) {
    id_ = AudioSystem::Get().LoadClip(name_);
    device_ = device.Serial();
  }
  return id_;
}

float AudioClip::length() const {
  const ClipId id = Id();
  return id.IsValid() ? AudioSystem::Get().Device().ClipLength(id) : 0.0f;
}

}  // namespace engine
