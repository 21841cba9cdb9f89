// A sound clip as components hold it: a content name (see AudioSystem::LoadClip), loaded from
// the current engine's audio device the first time it is used. In content documents a clip
// field is that name as a string, or null for none.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // A clip was named (it may still fail to load).
  bool IsSet() const { return !name_.empty(); }
  // The loaded clip; invalid when none is named or the file cannot be loaded (logged once per
  // device opening, not on every play).
  ClipId Id() const;
  bool IsLoaded() const { return Id().IsValid(); }
  // Seconds; 0 for a clip that is not loaded.
  float length() const;

  friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.name_ == b.name_; }

 private:
  std::string name_;
  mutable ClipId id_;
  mutable std::uint32_t device_ = 0;  // the device opening id_ was looked up on
};

template <>
struct FieldCodec<AudioClip> {
  static bool Read(const Value& v, AudioClip& out, ReadContext& ctx) {
    if (v.IsNull()) {
      out = AudioClip();
      return true;
    }
    if (!v.IsString()) {
      ctx.Error("expected a clip name or null, found " + std::string(Value::TypeName(v.GetType())));
      return false;
    }
    out = AudioClip(v.AsString());
    return true;
  }
  static Value Write(const AudioClip& c) { return c.IsSet() ? Value(c.name()) : Value(); }
  static void Copy(const AudioClip& s, AudioClip& d, const CopyContext&) { d = s; }
};

}  // namespace engine
