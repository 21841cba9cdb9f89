// Fixtures shared by the audio tests: sound files written on the fly, a scratch folder,
// environment overrides and a log recorder.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/engine/Log.h"
#include "support/LogRecorder.h"
#include "platform/audio/AudioDevice.h"

namespace audio_test {

inline void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}
inline void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

struct WavParams {
  int rate = 22050;
  int channels = 1;
  int bits = 16;
  int frames = 22050;
  float amplitude = 0.5f;
  bool chunkBeforeFormat = false;  // an odd-sized "LIST" chunk ahead of "fmt " (tests padding)
  int missingDataBytes = 0;        // the data chunk claims this many bytes more than are written
  int silentFrames = 0;            // frames of silence ahead of the tone
};

// A sine at 440 Hz in PCM, after optional silence.
inline std::vector<std::uint8_t> MakeWav(const WavParams& params) {
  const int bytesPerSample = params.bits / 8;
  const int blockAlign = bytesPerSample * params.channels;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(params.frames * blockAlign);
  std::vector<std::uint8_t> out;
  PutTag(out, "RIFF");
  PutU32(out, 0);  // patched below
  PutTag(out, "WAVE");
  if (params.chunkBeforeFormat) {
    PutTag(out, "LIST");
    PutU32(out, 5);
    out.insert(out.end(), {'I', 'N', 'F', 'O', 'x', 0});  // 5 bytes plus a pad byte
  }
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);
  PutU16(out, static_cast<std::uint32_t>(params.channels));
  PutU32(out, static_cast<std::uint32_t>(params.rate));
  PutU32(out, static_cast<std::uint32_t>(params.rate * blockAlign));
  PutU16(out, static_cast<std::uint32_t>(blockAlign));
  PutU16(out, static_cast<std::uint32_t>(params.bits));
  PutTag(out, "data");
  PutU32(out, dataBytes + static_cast<std::uint32_t>(params.missingDataBytes));
  for (int i = 0; i < params.frames; ++i) {
    const double s = i < params.silentFrames ? 0.0 : params.amplitude * std::sin(2.0 * 3.14159265358979 * 440.0 * i / params.rate);
    for (int c = 0; c < params.channels; ++c) {
      if (params.bits == 8) {
        out.push_back(static_cast<std::uint8_t>(128 + std::lround(s * 127)));
      } else {
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767))));
      }
    }
  }
  const std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
  for (int b = 0; b < 4; ++b) out[4 + b] = static_cast<std::uint8_t>(riff >> (8 * b));
  return out;
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A folder of its own per test, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("audio_tests_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

using testing_support::LogRecorder;

}  // namespace audio_test
