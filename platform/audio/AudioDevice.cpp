/*
 * Plays clips on voices through SDL_mixer while keeping its own clock for them. Open sets up the
 * mixer or leaves the device silent; LoadClip and CreateVoice then hand out ids that carry a
 * serial, and calls that take an id treat a stale one as absent. A voice has one main clip and a
 * list of one-shots, each with a position and perhaps a mixer channel. Update moves the positions
 * and decides when a sound ends, so timing also holds when nothing is audible. Sounds reach SDL
 * through StartChannel.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/audio/SoundFileInfo.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

void Write(LogLevel level, const std::string& line) { Log::Write(level, line); }

// One counter for device opens and voices, so an id from a closed device or a destroyed voice
// never matches a newer one that reuses its slot.
std::uint32_t NextSerial() {
  static std::uint32_t serial = 0;
  // Incremented before use, so the first serial is 1 and 0 stays free to mean a closed device or a
  // free voice slot.
  return ++serial;
}

// SDL_mixer is one global mixer: only one AudioDevice at a time may drive it.
bool g_mixerTaken = false;

constexpr int kMinMixChannels = 16;
constexpr int kMaxMixChannels = 256;

float Clamp01(float value) {
  if (!(value > 0.0f)) return 0.0f;  // also NaN
  return value < 1.0f ? value : 1.0f;
}

// The clamp comes after the gains are multiplied, so a one-shot scale above 1 can make up for a
// low voice volume. A gain of 0.5 gives 64 of SDL_mixer's 128.
int ToMixVolume(float gain) { return static_cast<int>(std::lround(Clamp01(gain) * MIX_MAX_VOLUME)); }

}  // namespace

struct AudioDevice::Impl {
  struct Clip {
    std::string path;
    double seconds = 0.0;
    Mix_Chunk* chunk = nullptr;  // null when silent
  };

  // A one-shot sounding on a voice.
  struct Shot {
    ClipId clip;
    // In clip seconds, advanced by Update whether or not a channel was found.
    double position = 0.0;
    float scale = 1.0f;
    int channel = -1;
  };

  // The state of a voice is complete without a mixer channel: clip, position, loop and speed are
  // enough to start the sound again at the right place.
  struct Voice {
    std::uint32_t serial = 0;  // 0: free slot
    ClipId clip;
    float volume = 1.0f;
    bool loop = false;
    bool paused = false;
    bool playing = false;  // the main clip is under way (possibly paused)
    double position = 0.0;
    float speed = 1.0f;
    int channel = -1;  // mixer channel of the main clip, -1 when none sounds
    std::vector<Shot> shots;
  };

  // A mixer channel. A channel released while SDL still plays its tail ("draining") is only
  // reused once SDL has finished with it, because the chunk it reads may live here.
  struct Channel {
    bool busy = false;
    Mix_Chunk view{};                // a clip started part way, reading clip or rotated memory
    std::vector<Uint8> rotated;      // a looping clip started part way: tail then head
  };

  bool open = false;
  bool silent = false;
  bool outputPaused = false;
  std::uint32_t serial = 0;
  float master = 1.0f;
  int frequency = 0;
  Uint16 format = 0;
  int outputs = 0;
  int frameBytes = 0;
  // Limits the shortage warning to one until a channel is released again.
  bool droppedLogged = false;

  std::vector<Clip> clips;
  std::unordered_map<std::string, int> clipByPath;
  std::vector<Voice> voices;
  // Indices of slots in voices whose serial is 0, reused by CreateVoice before the list grows.
  std::vector<int> freeVoices;
  std::vector<std::unique_ptr<Channel>> channels;  // stable addresses: SDL keeps chunk pointers

  // Ids from an earlier opening fail the serial test even when their index is in range. The
  // pointer is valid only until the next LoadClip, which may move the list.
  const Clip* FindClip(ClipId id) const {
    if (!open || id.device != serial || id.index < 0 || id.index >= static_cast<int>(clips.size())) {
      return nullptr;
    }
    return &clips[static_cast<std::size_t>(id.index)];
  }

  // A destroyed voice leaves its slot with serial 0 or, after reuse, with a newer serial; either
  // way the old id finds nothing. Don't keep the pointer across CreateVoice, which may move the
  // list.
  Voice* FindVoice(VoiceId id) {
    if (!open || id.index < 0 || id.index >= static_cast<int>(voices.size())) return nullptr;
    Voice& voice = voices[static_cast<std::size_t>(id.index)];
    return voice.serial != 0 && voice.serial == id.serial ? &voice : nullptr;
  }
  const Voice* FindVoice(VoiceId id) const { return const_cast<Impl*>(this)->FindVoice(id); }

  double Length(ClipId id) const {
    const Clip* clip = FindClip(id);
    return clip ? clip->seconds : 0.0;
  }

  // Gives the index of a usable channel without marking it; StartChannel sets busy once the sound
  // has really started, so its early returns have nothing to give back.
  int AcquireChannel() {
    for (std::size_t i = 0; i < channels.size(); ++i) {
      // Both tests are needed: busy covers channels a voice still owns, Mix_Playing those already
      // released but still sounding their tail.
      if (!channels[i]->busy && !Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    }
    const int count = static_cast<int>(channels.size());
    if (count < kMaxMixChannels) {
      // Doubles up to the cap, for example 16, 32, 64, 128, 256. The old count is then the index
      // of the first new channel.
      const int grown = std::min(count * 2, kMaxMixChannels);
      Mix_AllocateChannels(grown);
      while (static_cast<int>(channels.size()) < grown) channels.push_back(std::make_unique<Channel>());
      return count;
    }
    if (!droppedLogged) {
      Write(LogLevel::Warning, "AudioDevice: all " + std::to_string(count) +
                             " mixer channels busy; new sounds are inaudible until one frees");
      droppedLogged = true;
    }
    return -1;
  }

  // halt: cut the sound now. Otherwise SDL may finish the last few milliseconds it has queued.
  void ReleaseChannel(int& channel, bool halt) {
    if (channel < 0) return;
    if (halt) Mix_HaltChannel(channel);
    channels[static_cast<std::size_t>(channel)]->busy = false;
    droppedLogged = false;
    channel = -1;
  }

  // The clip's samples played at `speed`: read as if recorded at frequency × speed and
  // converted back to the mixer's frequency. Empty when the conversion fails (logged).
  std::vector<Uint8> Resampled(const Uint8* samples, Uint32 bytes, float speed) {
    std::vector<Uint8> out;
    // At 44100 Hz and speed 2 the samples are declared as 88200 Hz, so converting them back to
    // 44100 leaves half as many and the clip lasts half as long, at a higher pitch.
    const int from = static_cast<int>(std::lround(frequency * static_cast<double>(speed)));
    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(outputs), from, format,
                                                 static_cast<Uint8>(outputs), frequency);
    // The flush makes the stream give out the samples it holds back for interpolation; without it
    // the end of the clip would be missing.
    if (!stream || SDL_AudioStreamPut(stream, samples, static_cast<int>(bytes)) != 0 || SDL_AudioStreamFlush(stream) != 0) {
      Write(LogLevel::Warning, std::string("AudioDevice: cannot play a clip at speed ") + std::to_string(speed) + ": " +
                                   SDL_GetError());
      if (stream) SDL_FreeAudioStream(stream);
      return out;
    }
    out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
    // Cut down to whole frames, since a partial one would shift the outputs against each other:
    // with 4-byte frames, 10 bytes become 8.
    out.resize(got > 0 ? static_cast<std::size_t>(got) / frameBytes * frameBytes : 0);
    SDL_FreeAudioStream(stream);
    return out;
  }

  // Starts clip at position (clip seconds) and speed on a free mixer channel; -1 when silent or
  // none is free. The position is always tracked by the caller, so a sound without a channel
  // still ends on time.
  int StartChannel(ClipId id, double position, bool loop, float gain, float speed = 1.0f) {
    const Clip* clip = FindClip(id);
    if (silent || outputPaused || !clip || !clip->chunk) return -1;
    const int index = AcquireChannel();
    if (index < 0) return -1;
    Channel& channel = *channels[static_cast<std::size_t>(index)];
    Mix_Chunk* chunk = clip->chunk;
    const Uint32 length = chunk->alen;
    // Rounded down to a whole frame so the offset never splits a sample. At 44100 Hz with 4-byte
    // frames, 0.5 s is frame 22050, byte 88200.
    const double frame = std::floor(std::max(0.0, position) * frequency);
    const double bytes = frame * frameBytes;
    // Compared as a double before the cast, so a position far past the end becomes the clip's
    // length instead of overflowing Uint32.
    const Uint32 offset = bytes < length ? static_cast<Uint32>(bytes) : length;
    if (offset >= length && !loop) return -1;  // nothing left to hear
    if (speed != 1.0f) {
      // The part still to hear (a looping clip rotated, so every pass starts on time), resampled.
      std::vector<Uint8> part;
      if (loop) {
        // An offset equal to the length wraps to 0 here, so a loop placed exactly at its end
        // starts from the beginning.
        part.assign(chunk->abuf + offset % length, chunk->abuf + length);
        part.insert(part.end(), chunk->abuf, chunk->abuf + offset % length);
      } else {
        part.assign(chunk->abuf + offset, chunk->abuf + length);
      }
      // Kept in the channel because SDL goes on reading these samples after this method returns;
      // the local part may go.
      channel.rotated = Resampled(part.data(), static_cast<Uint32>(part.size()), speed);
      if (channel.rotated.empty()) return -1;
      channel.view = Mix_Chunk{};
      // A zeroed chunk has volume 0 and would be mute. Full volume here leaves the loudness to the
      // channel volume set below.
      channel.view.volume = MIX_MAX_VOLUME;
      channel.view.abuf = channel.rotated.data();
      channel.view.alen = static_cast<Uint32>(channel.rotated.size());
      chunk = &channel.view;
    } else if (offset > 0 && offset < length) {
      channel.view = Mix_Chunk{};
      channel.view.volume = MIX_MAX_VOLUME;
      if (loop) {
        // Looping from part way through is the clip rotated: every pass then starts on time.
        channel.rotated.assign(chunk->abuf + offset, chunk->abuf + length);
        // With 12 bytes and offset 4, the order becomes bytes 4 to 11, then 0 to 3.
        channel.rotated.insert(channel.rotated.end(), chunk->abuf, chunk->abuf + offset);
        channel.view.abuf = channel.rotated.data();
        channel.view.alen = length;
      } else {
        // Points into the clip's own memory without a copy. That works because clips are freed
        // only in Close, after all channels were halted.
        channel.view.abuf = chunk->abuf + offset;
        channel.view.alen = length - offset;
      }
      chunk = &channel.view;
    }
    // Set before the start, so the sound doesn't begin at the volume the channel's last user left.
    Mix_Volume(index, ToMixVolume(gain));
    if (Mix_PlayChannel(index, chunk, loop ? -1 : 0) < 0) {
      Write(LogLevel::Warning, "AudioDevice: clip \"" + clip->path + "\" did not start: " + Mix_GetError());
      return -1;
    }
    channel.busy = true;
    return index;
  }

  float Gain(const Voice& voice, float scale = 1.0f) const { return voice.volume * scale * master; }

  // Touches only what is sounding. A sound without a channel gets its current gain when
  // StartChannel is called for it.
  void ApplyVolume(Voice& voice) {
    if (voice.channel >= 0) Mix_Volume(voice.channel, ToMixVolume(Gain(voice)));
    for (Shot& shot : voice.shots) {
      if (shot.channel >= 0) Mix_Volume(shot.channel, ToMixVolume(Gain(voice, shot.scale)));
    }
  }

  // Re-binds the main clip to the mixer after its position or loop flag changed.
  void Reseat(Voice& voice) {
    if (!voice.playing) return;
    // The halt is immediate, so the old sound isn't heard along with its replacement. A paused
    // voice gets no new channel here; ResumeSounds starts one from the stored position.
    ReleaseChannel(voice.channel, true);
    if (!voice.paused) voice.channel = StartChannel(voice.clip, voice.position, voice.loop, Gain(voice), voice.speed);
  }

  // Continues a paused channel, or starts one at the stored position for a sound that has none,
  // because it was added or moved during a pause or found no free channel.
  void ResumeSounds(Voice& voice) {
    if (outputPaused) return;  // the output's own resume brings the voice back
    if (voice.playing) {
      if (voice.channel >= 0) {
        Mix_Resume(voice.channel);
      } else {
        voice.channel = StartChannel(voice.clip, voice.position, voice.loop, Gain(voice), voice.speed);
      }
    }
    for (Shot& shot : voice.shots) {
      if (shot.channel >= 0) {
        Mix_Resume(shot.channel);
      } else {
        // One-shots don't loop and take no speed, so they sound at normal speed whatever the voice
        // is set to.
        shot.channel = StartChannel(shot.clip, shot.position, false, Gain(voice, shot.scale));
      }
    }
  }

  // Clears the play state, one-shots included, but keeps the clip, volume, loop flag and speed, so
  // Play can start the same clip again.
  void StopAll(Voice& voice) {
    ReleaseChannel(voice.channel, true);
    for (Shot& shot : voice.shots) ReleaseChannel(shot.channel, true);
    voice.shots.clear();
    voice.playing = false;
    voice.paused = false;
    voice.position = 0.0;
  }

  void Advance(Voice& voice, double dt) {
    if (voice.paused) return;
    if (voice.playing) {
      const double length = Length(voice.clip);
      // The position counts clip seconds: at speed 2, a step of 0.1 s moves it by 0.2.
      voice.position += dt * voice.speed;
      // Wrapping keeps the overshoot: 1.9 s plus 0.2 s in a 2 s clip gives 0.1. The length test
      // avoids fmod by zero; a looping clip without length ends below instead.
      if (voice.loop && length > 0.0) {
        voice.position = std::fmod(voice.position, length);
      } else if (voice.position >= length) {
        voice.playing = false;
        voice.position = 0.0;
        // Not halted, because the clock here may run slightly ahead of what SDL has played and a
        // halt would clip the end.
        ReleaseChannel(voice.channel, false);
      }
    }
    for (Shot& shot : voice.shots) {
      shot.position += dt;
      // The channel is given back before the shot is erased below. The shot holds the only record
      // of its channel, which would otherwise stay busy until Close.
      if (shot.position >= Length(shot.clip)) ReleaseChannel(shot.channel, false);
    }
    std::erase_if(voice.shots, [this](const Shot& shot) { return shot.position >= Length(shot.clip); });
  }
};


AudioDevice::AudioDevice() : impl_(std::make_unique<Impl>()) {}

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open(const AudioSettings& settings) {
  Impl& d = *impl_;
  // A second Open ignores its settings and only reports whether the device is audible.
  if (d.open) return !d.silent;
  d.open = true;
  // Silent until the mixer is really running, so each early return below leaves an open device
  // that still loads clips and keeps time.
  d.silent = true;
  d.serial = NextSerial();

  int frequency = settings.frequency;
  if (frequency != 44100 && frequency != 22050) {
    Write(LogLevel::Warning, "AudioDevice: frequency " + std::to_string(frequency) + " unsupported; using 44100");
    frequency = 44100;
  }
  int outputs = settings.channels;
  if (outputs != 1 && outputs != 2) {
    Write(LogLevel::Warning, "AudioDevice: channel count " + std::to_string(outputs) + " unsupported; using 2");
    outputs = 2;
  }
  const int mixChannels = std::clamp(settings.mixChannels, kMinMixChannels, kMaxMixChannels);

  if (settings.silent) {
    Write(LogLevel::Info, "AudioDevice: running silent as asked");
    return false;
  }
  if (g_mixerTaken) {
    Write(LogLevel::Warning, "AudioDevice: another AudioDevice owns the mixer; running silent");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Write(LogLevel::Warning, std::string("AudioDevice: no audio output (") + SDL_GetError() + "); running silent");
    return false;
  }
  Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder; an OGG that cannot be decoded fails at load
  if (Mix_OpenAudio(frequency, AUDIO_S16SYS, outputs, 1024) != 0) {
    Write(LogLevel::Warning, std::string("AudioDevice: no audio output (") + Mix_GetError() + "); running silent");
    // Undoes the two steps above in reverse order, as Close won't do it for a silent device.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  // Reads back what the mixer really runs at; offsets, clip lengths and resampling are worked out
  // from these values, not from the settings.
  Mix_QuerySpec(&d.frequency, &format, &outputs);
  d.format = format;
  d.outputs = outputs;
  // Two outputs of 16 bits make 4 bytes a frame.
  d.frameBytes = outputs * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  Mix_AllocateChannels(mixChannels);
  for (int i = 0; i < mixChannels; ++i) d.channels.push_back(std::make_unique<Impl::Channel>());
  d.silent = false;
  g_mixerTaken = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  Write(LogLevel::Info, "AudioDevice: opened " + std::to_string(d.frequency) + " Hz, " + std::to_string(outputs) +
                      " channel(s), driver " + (driver ? driver : "?"));
  return true;
}

void AudioDevice::Close() {
  Impl& d = *impl_;
  if (!d.open) return;
  // A silent device must leave SDL alone: the mixer may belong to another AudioDevice.
  if (!d.silent) {
    Mix_HaltChannel(-1);  // synchronous: SDL reads no chunk after this
    for (Impl::Clip& clip : d.clips) {
      if (clip.chunk) Mix_FreeChunk(clip.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_mixerTaken = false;
  }
  d.clips.clear();
  d.clipByPath.clear();
  d.voices.clear();
  d.freeVoices.clear();
  // Comes after the halt, since SDL may read a channel's view and rotated samples until then. The
  // master volume is not reset and carries over to the next Open.
  d.channels.clear();
  d.open = false;
  d.silent = false;
  d.outputPaused = false;
}

bool AudioDevice::IsOpen() const { return impl_->open; }

bool AudioDevice::IsSilent() const { return impl_->open && impl_->silent; }

// 0 while closed and a new number after each Open, which is how holders of a ClipId notice that it
// has to be loaded again.
std::uint32_t AudioDevice::Serial() const { return impl_->open ? impl_->serial : 0; }

ClipId AudioDevice::LoadClip(const std::string& path) {
  Impl& d = *impl_;
  if (!d.open) {
    Write(LogLevel::Warning, "AudioDevice: clip \"" + path + "\" not loaded: device not open");
    return {};
  }
  // Paths are matched as written. Only successful loads are stored, so a failed one is tried again
  // at the next call.
  if (auto found = d.clipByPath.find(path); found != d.clipByPath.end()) {
    return ClipId{found->second, d.serial};
  }
  SoundFileInfo info;
  std::string error;
  const bool parsed = SoundFileInfo::Read(path, info, error);
  Impl::Clip clip;
  clip.path = path;
  if (d.silent) {
    if (!parsed) {
      Write(LogLevel::Warning, "AudioDevice: clip \"" + path + "\" not loaded: " + error);
      return {};
    }
    // Without a mixer the length comes from the file's header, which is enough for the voices to
    // end on time.
    clip.seconds = info.Seconds();
  } else {
    // SDL reads the formats it knows; our header reader only names the fault when both fail.
    clip.chunk = Mix_LoadWAV(path.c_str());
    if (!clip.chunk) {
      Write(LogLevel::Warning, "AudioDevice: clip \"" + path + "\" not loaded: " + (parsed ? Mix_GetError() : error));
      return {};
    }
    // Less than one frame is refused, which also keeps StartChannel from taking a remainder by a
    // length of 0.
    if (clip.chunk->alen < static_cast<Uint32>(d.frameBytes)) {
      Write(LogLevel::Warning, "AudioDevice: clip \"" + path + "\" not loaded: no samples");
      Mix_FreeChunk(clip.chunk);
      return {};
    }
    // Mix_LoadWAV has converted the samples to the mixer's format, so its frame size and frequency
    // apply: 176400 bytes at 4 a frame and 44100 Hz are 1 s.
    clip.seconds = static_cast<double>(clip.chunk->alen / d.frameBytes) / d.frequency;
  }
  const int index = static_cast<int>(d.clips.size());
  d.clips.push_back(std::move(clip));
  d.clipByPath.emplace(path, index);
  return ClipId{index, d.serial};
}

float AudioDevice::ClipLength(ClipId clip) const { return static_cast<float>(impl_->Length(clip)); }

VoiceId AudioDevice::CreateVoice() {
  Impl& d = *impl_;
  if (!d.open) return {};
  int index;
  if (!d.freeVoices.empty()) {
    index = d.freeVoices.back();
    d.freeVoices.pop_back();
  } else {
    index = static_cast<int>(d.voices.size());
    d.voices.emplace_back();
  }
  Impl::Voice& voice = d.voices[static_cast<std::size_t>(index)];
  // A reused slot is reset fully, so nothing of its former voice is left, and then gets a new
  // serial.
  voice = Impl::Voice{};
  voice.serial = NextSerial();
  return VoiceId{index, voice.serial};
}

void AudioDevice::DestroyVoice(VoiceId id) {
  Impl::Voice* voice = impl_->FindVoice(id);
  if (!voice) return;
  impl_->StopAll(*voice);
  // Zero marks the slot as free and makes copies of the id stale at once, before the slot is
  // reused.
  voice->serial = 0;
  impl_->freeVoices.push_back(id.index);
}

// Stops the main clip and rewinds, while one-shots go on and the pause flag, loop, volume and
// speed stay. An unknown clip leaves the voice with none, and Play then does nothing.
void AudioDevice::SetClip(VoiceId id, ClipId clip) {
  Impl::Voice* voice = impl_->FindVoice(id);
  if (!voice) return;
  impl_->ReleaseChannel(voice->channel, true);
  voice->playing = false;
  voice->position = 0.0;
  voice->clip = impl_->FindClip(clip) ? clip : ClipId{};
}

ClipId AudioDevice::Clip(VoiceId id) const {
  const Impl::Voice* voice = impl_->FindVoice(id);
  return voice ? voice->clip : ClipId{};
}

void AudioDevice::SetLoop(VoiceId id, bool loop) {
  Impl::Voice* voice = impl_->FindVoice(id);
  // Setting the same value again returns early, because Reseat would cut and restart the sound.
  if (!voice || voice->loop == loop) return;
  voice->loop = loop;
  impl_->Reseat(*voice);
}

bool AudioDevice::Loop(VoiceId id) const {
  const Impl::Voice* voice = impl_->FindVoice(id);
  return voice && voice->loop;
}

void AudioDevice::SetVolume(VoiceId id, float volume) {
  Impl::Voice* voice = impl_->FindVoice(id);
  if (!voice) return;
  voice->volume = Clamp01(volume);
  impl_->ApplyVolume(*voice);
}

void AudioDevice::SetSpeed(VoiceId id, float speed) {
  Impl::Voice* voice = impl_->FindVoice(id);
  if (!voice) return;
  if (!IsValidSpeed(speed)) {
    Write(LogLevel::Warning, "AudioDevice: speed " + std::to_string(speed) + " ignored (above 0, at most " +
                                 std::to_string(kMaxSpeed) + ")");
    return;
  }
  if (voice->speed == speed) return;
  voice->speed = speed;
  // The new speed needs new samples, so the rest of the clip is resampled from the current
  // position.
  impl_->Reseat(*voice);
}

float AudioDevice::Speed(VoiceId id) const {
  const Impl::Voice* voice = impl_->FindVoice(id);
  return voice ? voice->speed : 1.0f;
}

float AudioDevice::Volume(VoiceId id) const {
  const Impl::Voice* voice = impl_->FindVoice(id);
  return voice ? voice->volume : 0.0f;
}

// Restarts a clip that is running, continues one that is paused, and otherwise starts from the
// stored position, which SetPosition may have set beforehand. One-shots paused with the voice
// resume too.
void AudioDevice::Play(VoiceId id) {
  Impl& d = *impl_;
  Impl::Voice* voice = d.FindVoice(id);
  if (!voice || !d.FindClip(voice->clip)) return;
  const bool wasPaused = voice->paused;
  voice->paused = false;
  if (voice->playing && !wasPaused) {
    voice->position = 0.0;
    d.Reseat(*voice);
  } else {
    voice->playing = true;
  }
  // Starts the channel for a fresh play; after a restart it also retries if Reseat found no
  // channel.
  d.ResumeSounds(*voice);
}

void AudioDevice::PlayOneShot(VoiceId id, ClipId clip, float volumeScale) {
  Impl& d = *impl_;
  Impl::Voice* voice = d.FindVoice(id);
  if (!voice || !d.FindClip(clip)) return;
  Impl::Shot shot;
  shot.clip = clip;
  // An infinite or NaN scale makes the shot silent, yet it still runs for its length.
  shot.scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
  // On a paused voice the shot only joins the list; ResumeSounds gives it a channel later.
  if (!voice->paused) shot.channel = d.StartChannel(clip, 0.0, false, d.Gain(*voice, shot.scale));
  voice->shots.push_back(shot);
}

void AudioDevice::Stop(VoiceId id) {
  Impl::Voice* voice = impl_->FindVoice(id);
  if (voice) impl_->StopAll(*voice);
}

// The channels are kept, so Resume goes on at the exact sample. Advance skips a paused voice,
// which holds the positions as well.
void AudioDevice::Pause(VoiceId id) {
  Impl::Voice* voice = impl_->FindVoice(id);
  if (!voice || voice->paused) return;
  voice->paused = true;
  if (voice->channel >= 0) Mix_Pause(voice->channel);
  for (const Impl::Shot& shot : voice->shots) {
    if (shot.channel >= 0) Mix_Pause(shot.channel);
  }
}

void AudioDevice::Resume(VoiceId id) {
  Impl::Voice* voice = impl_->FindVoice(id);
  if (!voice || !voice->paused) return;
  voice->paused = false;
  impl_->ResumeSounds(*voice);
}

bool AudioDevice::IsPlaying(VoiceId id) const {
  const Impl::Voice* voice = impl_->FindVoice(id);
  // Goes by the voice's own state, so a sound that is inaudible for want of a channel counts as
  // playing, and so does one held by SetOutputPaused.
  return voice && !voice->paused && (voice->playing || !voice->shots.empty());
}

bool AudioDevice::IsPaused(VoiceId id) const {
  const Impl::Voice* voice = impl_->FindVoice(id);
  return voice && voice->paused;
}

bool AudioDevice::IsClipPlaying(VoiceId id) const {
  const Impl::Voice* voice = impl_->FindVoice(id);
  return voice && voice->playing;
}

float AudioDevice::Position(VoiceId id) const {
  const Impl::Voice* voice = impl_->FindVoice(id);
  return voice ? static_cast<float>(voice->position) : 0.0f;
}

// A looping clip wraps and any other stops at its end: 5 s in a 2 s clip gives 1 s or 2 s. Without
// a clip the length is 0 and so is the position.
void AudioDevice::SetPosition(VoiceId id, float seconds) {
  Impl& d = *impl_;
  Impl::Voice* voice = d.FindVoice(id);
  if (!voice) return;
  const double length = d.Length(voice->clip);
  double position = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
  if (voice->loop && length > 0.0) {
    position = std::fmod(position, length);
  } else {
    position = std::min(position, length);
  }
  voice->position = position;
  d.Reseat(*voice);
}

// A pause on top of the voices' own pause flags, which it leaves alone, so a voice paused by its
// owner stays paused when the output comes back.
void AudioDevice::SetOutputPaused(bool paused) {
  Impl& d = *impl_;
  if (!d.open || d.outputPaused == paused) return;
  d.outputPaused = paused;
  for (Impl::Voice& voice : d.voices) {
    if (voice.serial == 0) continue;
    if (paused) {
      if (voice.channel >= 0) Mix_Pause(voice.channel);
      for (const Impl::Shot& shot : voice.shots) {
        if (shot.channel >= 0) Mix_Pause(shot.channel);
      }
    } else if (!voice.paused) {
      d.ResumeSounds(voice);
    }
  }
}

bool AudioDevice::IsOutputPaused() const { return impl_->outputPaused; }

void AudioDevice::SetMasterVolume(float volume) {
  Impl& d = *impl_;
  d.master = Clamp01(volume);
  for (Impl::Voice& voice : d.voices) {
    // Free slots are skipped. The level is also kept while the device is closed, and later starts
    // use it through Gain.
    if (voice.serial != 0) d.ApplyVolume(voice);
  }
}

float AudioDevice::MasterVolume() const { return impl_->master; }

void AudioDevice::Update(float unscaledDeltaSeconds) {
  Impl& d = *impl_;
  // Positions stand still while the output is paused, so they match the paused channels when it
  // resumes.
  if (!d.open || d.outputPaused) return;
  // A negative, NaN or infinite step counts as 0, so it can't move or spoil the positions.
  const double dt = std::isfinite(unscaledDeltaSeconds) && unscaledDeltaSeconds > 0.0f ? unscaledDeltaSeconds : 0.0;
  for (Impl::Voice& voice : d.voices) {
    if (voice.serial != 0) d.Advance(voice, dt);
  }
}

}  // namespace engine
