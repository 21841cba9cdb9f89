// Reads a sound file's format and length from its headers without decoding it, so a clip's
// length is known even when no audio device is open. Understands WAV, Ogg Vorbis and Ogg Opus.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class SoundFileInfo {
 public:
  int sampleRate = 0;
  int channels = 0;
  std::int64_t frames = 0;

  double Seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }

  // Returns false, with a short reason in error, when the file is missing, is not one of the
  // formats above, or holds no samples.
  static bool Read(const std::string& path, SoundFileInfo& info, std::string& error);
};

}  // namespace engine
