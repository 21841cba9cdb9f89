#include "platform/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <thread>

#include "tests/platform/audio/AudioTestSupport.h"

namespace {

using engine::AudioDevice;
using engine::ClipId;
using engine::VoiceId;
using namespace audio_test;

// Silent: SDL is pointed at a driver that does not exist, as on a machine without sound.
enum class Mode { Silent, Dummy };

std::string ModeName(Mode mode) { return mode == Mode::Silent ? "Silent" : "Dummy"; }
void PrintTo(Mode mode, std::ostream* os) { *os << ModeName(mode); }

// Opens a device in the given mode and offers a one-second clip.
class AudioFixture {
 protected:
  void OpenDevice(Mode mode) {
    ScopedEnv driver("SDL_AUDIODRIVER", mode == Mode::Silent ? "no_such_driver" : "dummy");
    device.Open();
    ASSERT_EQ(device.IsSilent(), mode == Mode::Silent);
    log.Clear();
  }
  ClipId WriteAndLoad(const std::string& name, const WavParams& params) {
    WriteFile(dir.File(name), MakeWav(params));
    return device.LoadClip(dir.File(name));
  }
  ClipId OneSecondClip() { return WriteAndLoad("second.wav", WavParams{}); }

  LogRecorder log;
  ScratchDir dir;
  AudioDevice device;
};

class AudioModeTest : public ::testing::TestWithParam<Mode>, protected AudioFixture {};

// ---------------------------------------------------------------------------------------
// Silent mode

struct SilentCause {
  const char* name;
  bool otherDeviceOpen;  // else: a driver that does not exist
  const char* logPart;
  bool asked = false;  // silence asked for in the settings, with a working driver
};
void PrintTo(const SilentCause& c, std::ostream* os) { *os << c.name; }

class AudioSilentTest : public ::testing::TestWithParam<SilentCause> {};

TEST_P(AudioSilentTest, GoesSilentWithOneLogLineAndEveryCallStillWorks) {
  const SilentCause& cause = GetParam();
  LogRecorder log;
  ScratchDir dir;
  AudioDevice owner;
  if (cause.otherDeviceOpen) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_TRUE(owner.Open());
  }
  log.Clear();

  ScopedEnv driver("SDL_AUDIODRIVER", cause.otherDeviceOpen || cause.asked ? "dummy" : "no_such_driver");
  AudioDevice device;
  EXPECT_FALSE(device.Open(engine::AudioSettings{.silent = cause.asked}));
  EXPECT_TRUE(device.IsOpen());
  EXPECT_TRUE(device.IsSilent());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(cause.logPart), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find("silent"), std::string::npos) << log.lines[0];
  log.Clear();

  WriteFile(dir.File("half.wav"), MakeWav(WavParams{.frames = 11025}));
  const ClipId clip = device.LoadClip(dir.File("half.wav"));
  ASSERT_TRUE(clip.IsValid());
  EXPECT_NEAR(device.ClipLength(clip), 0.5f, 1e-4f);

  const VoiceId voice = device.CreateVoice();
  ASSERT_TRUE(voice.IsValid());
  device.SetClip(voice, clip);
  device.SetVolume(voice, 0.4f);
  device.SetMasterVolume(0.5f);
  device.Play(voice);
  device.PlayOneShot(voice, clip, 0.5f);
  device.Update(0.2f);
  EXPECT_TRUE(device.IsPlaying(voice));
  EXPECT_NEAR(device.Position(voice), 0.2f, 1e-4f);
  EXPECT_FLOAT_EQ(device.Volume(voice), 0.4f);
  EXPECT_FLOAT_EQ(device.MasterVolume(), 0.5f);
  device.Pause(voice);
  device.Resume(voice);
  device.SetPosition(voice, 0.1f);
  device.SetLoop(voice, true);
  device.Update(0.5f);
  EXPECT_TRUE(device.IsPlaying(voice));
  EXPECT_NEAR(device.Position(voice), 0.1f, 1e-4f);
  device.Stop(voice);
  EXPECT_FALSE(device.IsPlaying(voice));
  device.DestroyVoice(voice);
  if (cause.asked) {
    // A device that never looked for an output leaves the mixer to one that does.
    EXPECT_TRUE(owner.Open());
    owner.Close();
    log.Clear();
  }
  device.Close();
  EXPECT_TRUE(log.lines.empty()) << log.lines[0];
}

INSTANTIATE_TEST_SUITE_P(Causes, AudioSilentTest,
                         ::testing::Values(SilentCause{"NoDriver", false, "no audio output"},
                                           SilentCause{"MixerTaken", true, "another AudioDevice"},
                                           SilentCause{"Asked", false, "as asked", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Clips

struct LengthCase {
  const char* name;
  WavParams params;
  double seconds;
};
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class AudioClipLengthTest : public ::testing::TestWithParam<std::tuple<Mode, LengthCase>>, protected AudioFixture {};

// The silent device reads lengths from the headers, the open one from SDL's decoded samples:
// both must agree with the file.
TEST_P(AudioClipLengthTest, LengthMatchesTheFileInEveryMode) {
  const auto& [mode, c] = GetParam();
  OpenDevice(mode);
  const ClipId clip = WriteAndLoad("clip.wav", c.params);
  ASSERT_TRUE(clip.IsValid()) << (log.lines.empty() ? "" : log.lines[0]);
  EXPECT_NEAR(device.ClipLength(clip), c.seconds, 1e-3);
  EXPECT_TRUE(log.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, AudioClipLengthTest,
    ::testing::Combine(
        ::testing::Values(Mode::Silent, Mode::Dummy),
        ::testing::Values(LengthCase{"Mono16", WavParams{.rate = 22050, .frames = 33075}, 1.5},
                          LengthCase{"Stereo8", WavParams{.rate = 44100, .channels = 2, .bits = 8, .frames = 11025}, 0.25},
                          LengthCase{"PaddedChunkBeforeFormat", WavParams{.frames = 2205, .chunkBeforeFormat = true}, 0.1},
                          // The header claims 1 s more than the file holds: the samples present count.
                          LengthCase{"TruncatedData", WavParams{.frames = 11025, .missingDataBytes = 44100}, 0.5})),
    [](const auto& info) { return ModeName(std::get<0>(info.param)) + std::get<1>(info.param).name; });

struct BadFile {
  const char* name;
  const char* file;                // in the scratch folder; "": the path itself is empty
  std::vector<std::uint8_t> bytes;  // written to the file unless empty (then it does not exist)
};
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class AudioBadClipTest : public ::testing::TestWithParam<std::tuple<Mode, BadFile>>, protected AudioFixture {};

TEST_P(AudioBadClipTest, GivesAnInvalidClipAndOneLogLineNamingThePath) {
  const auto& [mode, c] = GetParam();
  OpenDevice(mode);
  const std::string path = *c.file ? dir.File(c.file) : "";
  if (!c.bytes.empty()) WriteFile(path, c.bytes);

  const ClipId clip = device.LoadClip(path);
  EXPECT_FALSE(clip.IsValid());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("\"" + path + "\""), std::string::npos) << log.lines[0];

  // The invalid clip silences whatever uses it, without further lines.
  log.Clear();
  EXPECT_EQ(device.ClipLength(clip), 0.0f);
  const VoiceId voice = device.CreateVoice();
  device.SetClip(voice, clip);
  device.Play(voice);
  device.PlayOneShot(voice, clip, 1.0f);
  EXPECT_FALSE(device.IsPlaying(voice));
  EXPECT_TRUE(log.lines.empty());
}

std::vector<std::uint8_t> WavWithoutSamples() { return MakeWav(WavParams{.frames = 0}); }
std::vector<std::uint8_t> Text() { return {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '\n'}; }

INSTANTIATE_TEST_SUITE_P(
    Files, AudioBadClipTest,
    ::testing::Combine(::testing::Values(Mode::Silent, Mode::Dummy),
                       ::testing::Values(BadFile{"Missing", "missing.wav", {}}, BadFile{"EmptyPath", "", {}},
                                         BadFile{"NotASound", "text.wav", Text()},
                                         BadFile{"NoSamples", "empty.wav", WavWithoutSamples()})),
    [](const auto& info) { return ModeName(std::get<0>(info.param)) + std::get<1>(info.param).name; });

TEST_P(AudioModeTest, ClipsAreCachedByPath) {
  OpenDevice(GetParam());
  const ClipId first = OneSecondClip();
  WriteFile(dir.File("other.wav"), MakeWav(WavParams{.frames = 100}));
  EXPECT_EQ(device.LoadClip(dir.File("second.wav")), first);
  EXPECT_NE(device.LoadClip(dir.File("other.wav")), first);
}

// ---------------------------------------------------------------------------------------
// Voice states

enum class Op { Play, Pause, Resume, Stop, Tick, Seek, Loop, Speed };
struct Step {
  Op op;
  float value = 0.0f;
};
struct StateCase {
  const char* name;
  bool loop;
  std::vector<Step> steps;
  bool playing;
  bool paused;
  float position;
};
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class AudioVoiceStateTest : public ::testing::TestWithParam<std::tuple<Mode, StateCase>>, protected AudioFixture {};

TEST_P(AudioVoiceStateTest, StepsLeaveTheExpectedState) {
  const auto& [mode, c] = GetParam();
  OpenDevice(mode);
  const VoiceId voice = device.CreateVoice();
  device.SetClip(voice, OneSecondClip());
  device.SetLoop(voice, c.loop);
  for (const Step& step : c.steps) {
    switch (step.op) {
      case Op::Play: device.Play(voice); break;
      case Op::Pause: device.Pause(voice); break;
      case Op::Resume: device.Resume(voice); break;
      case Op::Stop: device.Stop(voice); break;
      case Op::Tick: device.Update(step.value); break;
      case Op::Seek: device.SetPosition(voice, step.value); break;
      case Op::Loop: device.SetLoop(voice, step.value != 0.0f); break;
      case Op::Speed: device.SetSpeed(voice, step.value); break;
    }
  }
  EXPECT_EQ(device.IsPlaying(voice), c.playing);
  EXPECT_EQ(device.IsPaused(voice), c.paused);
  EXPECT_NEAR(device.Position(voice), c.position, 1e-4f);
  EXPECT_TRUE(log.lines.empty());
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Clip of 1 s.
const StateCase kStateCases[] = {
    {"Play", false, {{Op::Play}}, true, false, 0.0f},
    {"PositionFollowsTicks", false, {{Op::Play}, {Op::Tick, 0.25f}}, true, false, 0.25f},
    {"PauseHolds", false, {{Op::Play}, {Op::Tick, 0.25f}, {Op::Pause}, {Op::Tick, 0.5f}}, false, true, 0.25f},
    {"ResumeContinues", false, {{Op::Play}, {Op::Tick, 0.25f}, {Op::Pause}, {Op::Tick, 0.5f}, {Op::Resume}, {Op::Tick, 0.25f}}, true, false, 0.5f},
    {"PlayWhilePlayingRestarts", false, {{Op::Play}, {Op::Tick, 0.25f}, {Op::Play}}, true, false, 0.0f},
    {"PlayWhilePausedContinues", false, {{Op::Play}, {Op::Tick, 0.25f}, {Op::Pause}, {Op::Play}, {Op::Tick, 0.1f}}, true, false, 0.35f},
    {"StopRewinds", false, {{Op::Play}, {Op::Tick, 0.4f}, {Op::Stop}}, false, false, 0.0f},
    {"StopClearsPause", false, {{Op::Play}, {Op::Pause}, {Op::Stop}}, false, false, 0.0f},
    {"EndsAfterItsLength", false, {{Op::Play}, {Op::Tick, 0.6f}, {Op::Tick, 0.6f}}, false, false, 0.0f},
    {"LoopWraps", true, {{Op::Play}, {Op::Tick, 0.6f}, {Op::Tick, 0.65f}}, true, false, 0.25f},
    {"SeekBeforePlay", false, {{Op::Seek, 0.6f}, {Op::Play}, {Op::Tick, 0.1f}}, true, false, 0.7f},
    {"SeekBeforePlayEndsSooner", false, {{Op::Seek, 0.6f}, {Op::Play}, {Op::Tick, 0.5f}}, false, false, 0.0f},
    {"SeekWhilePaused", false, {{Op::Play}, {Op::Tick, 0.1f}, {Op::Pause}, {Op::Seek, 0.5f}, {Op::Resume}, {Op::Tick, 0.1f}}, true, false, 0.6f},
    {"SeekWhilePlayingLoopWraps", true, {{Op::Play}, {Op::Seek, 1.5f}, {Op::Tick, 0.75f}}, true, false, 0.25f},
    {"SeekPastEndEndsAtNextUpdate", false, {{Op::Play}, {Op::Seek, 3.0f}, {Op::Tick, 0.0f}}, false, false, 0.0f},
    {"PauseWhileStopped", false, {{Op::Pause}, {Op::Tick, 0.3f}}, false, true, 0.0f},
    {"PlayAfterIdlePause", false, {{Op::Pause}, {Op::Play}, {Op::Tick, 0.2f}}, true, false, 0.2f},
    {"ResumeWithoutPauseChangesNothing", false, {{Op::Play}, {Op::Tick, 0.2f}, {Op::Resume}, {Op::Tick, 0.1f}}, true, false, 0.3f},
    {"BadTicksIgnored", false, {{Op::Play}, {Op::Tick, -1.0f}, {Op::Tick, kNaN}, {Op::Tick, 0.1f}}, true, false, 0.1f},
    {"LoopClearedMidwayEnds", true, {{Op::Play}, {Op::Tick, 0.9f}, {Op::Loop, 0.0f}, {Op::Tick, 0.2f}}, false, false, 0.0f},
    {"SpeedAdvancesTheClipFaster", false, {{Op::Play}, {Op::Speed, 2.0f}, {Op::Tick, 0.25f}}, true, false, 0.5f},
    {"SpeedEndsTheClipSooner", false, {{Op::Play}, {Op::Speed, 3.0f}, {Op::Tick, 0.34f}}, false, false, 0.0f},
    {"SpeedSetBeforePlayAndSought", false, {{Op::Speed, 0.5f}, {Op::Seek, 0.5f}, {Op::Play}, {Op::Tick, 0.5f}}, true, false, 0.75f},
    {"LoopAtSpeedWraps", true, {{Op::Speed, 2.0f}, {Op::Play}, {Op::Tick, 0.6f}}, true, false, 0.2f},
    {"SpeedBackToOne", false, {{Op::Play}, {Op::Speed, 2.0f}, {Op::Tick, 0.1f}, {Op::Speed, 1.0f}, {Op::Tick, 0.1f}}, true, false, 0.3f},
};

INSTANTIATE_TEST_SUITE_P(Table, AudioVoiceStateTest,
                         ::testing::Combine(::testing::Values(Mode::Silent, Mode::Dummy), ::testing::ValuesIn(kStateCases)),
                         [](const auto& info) { return ModeName(std::get<0>(info.param)) + std::get<1>(info.param).name; });

// One-shots on one voice overlap, pause with it and end on their own.
TEST_P(AudioModeTest, OneShotsOverlapAndPauseWithTheirVoice) {
  OpenDevice(GetParam());
  const ClipId clip = OneSecondClip();
  const VoiceId voice = device.CreateVoice();
  device.PlayOneShot(voice, clip, 0.5f);
  device.Update(0.5f);
  device.PlayOneShot(voice, clip, 0.5f);
  device.Update(0.25f);  // shots at 0.75 and 0.25
  EXPECT_TRUE(device.IsPlaying(voice));
  device.Pause(voice);
  EXPECT_FALSE(device.IsPlaying(voice));
  device.Update(5.0f);
  device.Resume(voice);
  device.Update(0.3f);  // the first has ended, the second is at 0.55
  EXPECT_TRUE(device.IsPlaying(voice));
  device.Update(0.5f);
  EXPECT_FALSE(device.IsPlaying(voice));

  device.PlayOneShot(voice, clip, 1.0f);
  device.Stop(voice);
  EXPECT_FALSE(device.IsPlaying(voice));
  device.Update(0.1f);
  EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_P(AudioModeTest, PausedOutputHoldsEveryVoiceButKeepsTheirOwnPauses) {
  OpenDevice(GetParam());
  const ClipId clip = OneSecondClip();
  const VoiceId running = device.CreateVoice();
  const VoiceId held = device.CreateVoice();
  for (VoiceId v : {running, held}) {
    device.SetClip(v, clip);
    device.Play(v);
  }
  device.PlayOneShot(running, clip, 1.0f);
  device.Update(0.25f);
  device.Pause(held);

  device.SetOutputPaused(true);
  const VoiceId late = device.CreateVoice();  // started while the output is held
  device.SetClip(late, clip);
  device.Play(late);
  device.Update(5.0f);
  EXPECT_FLOAT_EQ(device.Position(running), 0.25f);
  EXPECT_FLOAT_EQ(device.Position(late), 0.0f);
  EXPECT_TRUE(device.IsClipPlaying(late));

  device.SetOutputPaused(false);
  device.Update(0.5f);
  EXPECT_FLOAT_EQ(device.Position(running), 0.75f);
  EXPECT_FLOAT_EQ(device.Position(late), 0.5f);
  EXPECT_TRUE(device.IsPaused(held));
  EXPECT_FLOAT_EQ(device.Position(held), 0.25f);
  device.Update(0.3f);  // main clip and one-shot of `running` both end
  EXPECT_FALSE(device.IsPlaying(running));
  EXPECT_FALSE(device.IsClipPlaying(running));
}

TEST_P(AudioModeTest, SetClipStopsTheMainClipButNotTheOneShots) {
  OpenDevice(GetParam());
  const ClipId clip = OneSecondClip();
  const VoiceId voice = device.CreateVoice();
  device.SetClip(voice, clip);
  device.Play(voice);
  device.Update(0.5f);
  device.SetClip(voice, clip);
  EXPECT_FALSE(device.IsPlaying(voice));
  EXPECT_EQ(device.Position(voice), 0.0f);

  device.PlayOneShot(voice, clip);
  device.SetClip(voice, ClipId{});
  EXPECT_TRUE(device.IsPlaying(voice));
  EXPECT_FALSE(device.Clip(voice).IsValid());
}

// Ids that were never valid, a destroyed voice and ids from before Close must all be ignored.
TEST_P(AudioModeTest, StaleIdsAreIgnored) {
  OpenDevice(GetParam());
  const ClipId clip = OneSecondClip();
  const VoiceId destroyed = device.CreateVoice();
  device.DestroyVoice(destroyed);
  const VoiceId reused = device.CreateVoice();  // takes the destroyed voice's slot
  device.SetClip(reused, clip);
  device.Play(reused);

  for (const VoiceId bad : {VoiceId{}, destroyed, VoiceId{99, 1}}) {
    device.SetClip(bad, clip);
    device.Play(bad);
    device.PlayOneShot(bad, clip);
    device.Pause(bad);
    device.SetVolume(bad, 0.3f);
    device.SetPosition(bad, 0.5f);
    device.DestroyVoice(bad);
    EXPECT_FALSE(device.IsPlaying(bad));
    EXPECT_FALSE(device.Clip(bad).IsValid());
  }
  EXPECT_TRUE(device.IsPlaying(reused));
  EXPECT_FLOAT_EQ(device.Volume(reused), 1.0f);
  EXPECT_EQ(device.Clip(reused), clip);

  device.Close();
  EXPECT_EQ(device.ClipLength(clip), 0.0f);
  EXPECT_FALSE(device.IsPlaying(reused));
  device.Play(reused);
  device.Update(0.1f);
  EXPECT_FALSE(device.CreateVoice().IsValid());

  // A reopened device does not accept the old clip id, although its slot is taken again.
  OpenDevice(GetParam());
  const ClipId again = OneSecondClip();
  EXPECT_NE(again, clip);
  EXPECT_EQ(device.ClipLength(clip), 0.0f);
}

TEST_P(AudioModeTest, VolumesAreClamped) {
  OpenDevice(GetParam());
  const VoiceId voice = device.CreateVoice();
  for (const auto& [given, kept] : {std::pair{1.5f, 1.0f}, {-0.5f, 0.0f}, {kNaN, 0.0f}, {0.25f, 0.25f}}) {
    device.SetVolume(voice, given);
    EXPECT_EQ(device.Volume(voice), kept) << given;
    device.SetMasterVolume(given);
    EXPECT_EQ(device.MasterVolume(), kept) << given;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, AudioModeTest, ::testing::Values(Mode::Silent, Mode::Dummy),
                         [](const auto& info) { return ModeName(info.param); });

// ---------------------------------------------------------------------------------------
// The real mixer

// More one-shots than mixer channels: more channels are added up to the limit, then sounds
// beyond it are inaudible with one warning, yet still tracked.
TEST_P(AudioModeTest, SpeedsOutOfRangeAreRefusedWithALogLine) {
  OpenDevice(GetParam());
  const VoiceId voice = device.CreateVoice();
  device.SetClip(voice, OneSecondClip());
  device.SetSpeed(voice, 2.0f);
  for (const float bad : {0.0f, -1.0f, 3.5f, kNaN}) {
    log.Clear();
    device.SetSpeed(voice, bad);
    EXPECT_EQ(log.lines.size(), 1u) << bad;
    EXPECT_FLOAT_EQ(device.Speed(voice), 2.0f) << bad;
  }
}

TEST(AudioMixerTest, ManyOneShotsNeverFailAndWarnOnce) {
  LogRecorder log;
  ScratchDir dir;
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  AudioDevice device;
  ASSERT_TRUE(device.Open());
  WriteFile(dir.File("blip.wav"), MakeWav(WavParams{.frames = 2205}));
  const ClipId clip = device.LoadClip(dir.File("blip.wav"));
  const VoiceId voice = device.CreateVoice();
  log.Clear();
  for (int i = 0; i < 300; ++i) device.PlayOneShot(voice, clip, 0.1f);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(device.IsPlaying(voice));
  device.Stop(voice);
  for (int i = 0; i < 40; ++i) device.PlayOneShot(voice, clip, 0.1f);
  EXPECT_EQ(log.lines.size(), 1u);
}

// Follows the file the disk driver writes (16-bit samples, in real time) and counts the loud
// samples in windows that start after what SDL had already queued when the window was asked.
class DiskRecording {
 public:
  explicit DiskRecording(std::string path) : path_(std::move(path)) {}

  // Loud samples among the next `bytes` bytes written from now on.
  std::size_t LoudInNext(std::size_t bytes) { return LoudIn(Size() + kQueued, bytes); }

  // Bytes written so far: whatever is played from now on lands after this offset.
  std::size_t Written() const { return Size(); }

  // Loud samples among the `bytes` bytes from offset `from`, once the driver has written them.
  std::size_t LoudIn(std::size_t from, std::size_t bytes) {
    std::vector<char> data;
    for (int i = 0; i < 500 && data.size() < from + bytes; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      data = Read();
    }
    EXPECT_GE(data.size(), from + bytes) << "the disk driver stopped writing";
    std::size_t loud = 0;
    for (std::size_t i = from; i + 1 < std::min(data.size(), from + bytes); i += 2) {
      const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(data[i]) | (data[i + 1] << 8));
      if (std::abs(sample) > 64) ++loud;
    }
    return loud;
  }

 private:
  static constexpr std::size_t kQueued = 16384;  // more than SDL mixes ahead (4 KB buffers)

  std::vector<char> Read() const {
    std::ifstream in(path_, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::size_t Size() const { return Read().size() & ~std::size_t{1}; }

  std::string path_;
};

class AudioDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!device.Open()) GTEST_SKIP() << "the disk audio driver is not available";
  }
  // Silent for `silentSeconds`, then a loud tone for `loudSeconds`.
  ClipId QuietThenLoud(double silentSeconds, double loudSeconds) {
    const int silent = static_cast<int>(silentSeconds * 22050);
    WavParams params{.frames = silent + static_cast<int>(loudSeconds * 22050), .amplitude = 0.8f, .silentFrames = silent};
    WriteFile(dir.File("clip.wav"), MakeWav(params));
    return device.LoadClip(dir.File("clip.wav"));
  }

  static constexpr std::size_t kWindow = 16384;  // about 0.1 s of 44.1 kHz stereo

  LogRecorder log;
  ScratchDir dir;
  ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
  ScopedEnv file{"SDL_DISKAUDIOFILE", dir.File("mix.raw")};
  AudioDevice device;
  DiskRecording recording{dir.File("mix.raw")};
};

TEST_F(AudioDiskTest, VolumesAndPauseReachTheMixer) {
  const VoiceId voice = device.CreateVoice();
  device.SetClip(voice, QuietThenLoud(0.0, 1.0));
  device.SetLoop(voice, true);
  device.SetVolume(voice, 0.0f);
  device.Play(voice);
  EXPECT_EQ(recording.LoudInNext(kWindow), 0u) << "muted voice";

  device.SetVolume(voice, 1.0f);
  EXPECT_GT(recording.LoudInNext(kWindow), kWindow / 8) << "full volume";

  device.Pause(voice);
  EXPECT_EQ(recording.LoudInNext(kWindow), 0u) << "paused";

  device.Resume(voice);
  EXPECT_GT(recording.LoudInNext(kWindow), kWindow / 8) << "resumed";

  device.SetMasterVolume(0.0f);
  EXPECT_EQ(recording.LoudInNext(kWindow), 0u) << "master volume 0";
}

// The clip is silent for its first 3 s: only a seek makes it audible at once.
TEST_F(AudioDiskTest, SetPositionMovesWhatIsHeard) {
  const ClipId clip = QuietThenLoud(3.0, 1.0);
  for (const bool loop : {false, true}) {
    const VoiceId voice = device.CreateVoice();
    device.SetClip(voice, clip);
    device.SetLoop(voice, loop);
    device.Play(voice);
    EXPECT_EQ(recording.LoudInNext(kWindow), 0u) << "loop " << loop;
    device.SetPosition(voice, 3.0f);
    EXPECT_GT(recording.LoudInNext(kWindow), kWindow / 8) << "loop " << loop;
    device.DestroyVoice(voice);
  }
}

// A tone of 0.9 s, played at 1 and at 3 times its speed: the mixer hears it for a third as long.
// The whole tone is counted, from an offset taken before it starts to well after it ends, so
// how late the driver's thread runs on a loaded machine moves the tone but not its length.
TEST_F(AudioDiskTest, SpeedShortensWhatIsHeard) {
  const ClipId clip = QuietThenLoud(0.0, 0.9);
  for (const float speed : {1.0f, 3.0f}) {
    const VoiceId voice = device.CreateVoice();
    device.SetClip(voice, clip);
    device.SetSpeed(voice, speed);
    const std::size_t before = recording.Written();
    device.Play(voice);
    // 44.1 kHz stereo: 88200 samples, 176400 bytes a second; 2 s hold the tone and what SDL queued.
    const double heard = static_cast<double>(recording.LoudIn(before, 2 * 176400)) / 88200.0;
    EXPECT_NEAR(heard, 0.9 / speed, 0.03) << "speed " << speed;
    device.DestroyVoice(voice);
  }
}

}  // namespace
