/*
 * Drives AudioSource through TestEngine frames and checks what the source reports against what the
 * audio device holds. The fixture writes WAV tones into the engine's content and picks an SDL
 * audio driver; each parameterised test then builds a source, advances a fixed number of frames
 * and compares positions, so it runs once with a silent device and once with the dummy driver.
 * Positions must agree in both, which makes playback time independent of real output. The two
 * tests at the end need no fixture and cover how clip names become content paths.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "support/TestContent.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using engine::GameObject;
using namespace audio_test;

constexpr float kFrame = 1.0f / 60.0f;

enum class Output { Silent, Dummy };
// Becomes the suffix of the test name, where GoogleTest accepts only letters, digits and
// underscores.
std::string OutputName(const ::testing::TestParamInfo<Output>& info) {
  return info.param == Output::Silent ? "Silent" : "Dummy";
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the enum's namespace.
void PrintTo(Output o, std::ostream* os) { *os << (o == Output::Silent ? "Silent" : "Dummy"); }

// An engine whose content holds a one-second tone and a half-second tone, with the sound
// output either present (SDL's dummy driver) or absent.
class AudioSourceTest : public ::testing::TestWithParam<Output> {
 protected:
  // At the default rate of 22050 Hz, 22050 frames last 1 s and 11025 last 0.5 s. The driver
  // variable is set before the first Device() call here, and the assert ends the test early if the
  // device did not follow it.
  void SetUp() override {
    WriteWav("audio/tone.wav", 22050);
    WriteWav("audio/short.wav", 11025);
    driver_.emplace("SDL_AUDIODRIVER", GetParam() == Output::Silent ? "no_such_driver" : "dummy");
    ASSERT_EQ(AudioSystem::Get().Device().IsSilent(), GetParam() == Output::Silent);
  }
  void WriteWav(const std::string& rel, int frames) {
    WavParams params;
    params.frames = frames;
    const auto bytes = MakeWav(params);
    // Built from an iterator range because WAV data contains zero bytes, which would cut short a
    // string made from a plain char pointer.
    eng.content.Write(rel, std::string(bytes.begin(), bytes.end()));
  }
  // The object is inactive while the component is added and set up, so activation sees the final
  // clip and playOnAwake. With playOnAwake true the source is already playing on return.
  AudioSource& MakeSource(const std::string& clip, bool playOnAwake = false) {
    GameObject& go = GameObject::Create("Speaker");
    go.SetActive(false);
    auto& source = go.AddComponent<AudioSource>();
    source.SetPlayOnAwake(playOnAwake);
    source.SetClip(AudioClip(clip));
    go.SetActive(true);
    return source;
  }
  engine::AudioDevice& Device() { return AudioSystem::Get().Device(); }

  testing_support::TestEngine eng;
  // Declared after eng, so it is destroyed first and the variable is restored while the engine
  // still exists.
  std::optional<ScopedEnv> driver_;
};

INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceTest, ::testing::Values(Output::Silent, Output::Dummy), OutputName);

TEST_P(AudioSourceTest, PlaysOnRealTimeAndEndsWithItsClip) {
  AudioSource& source = MakeSource("tone");
  source.Play();
  engine::Time::SetTimeScale(0.0f);  // the game's pause must not hold the sound
  eng.Frames(30, kFrame);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.5f, 0.02f);
  // 62 frames in all make 1.033 s, just past the end of the tone. A finished source reports
  // position 0, not the clip's length.
  eng.Frames(32, kFrame);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_P(AudioSourceTest, PlayPauseSeekFollowTheSourceRules) {
  struct Case {
    const char* name;
    void (*before)(AudioSource&);  // after 0.5 s of play
    float expectedTime;            // after Play() and 0.1 s more
  };
  // Each expected time is the position Play() starts from plus 0.1 s. A pause at 0.5 s gives 0.6,
  // and a seek to 0.2 gives 0.3 even without a pause, whereas an untouched playing source goes
  // back to 0.
  const Case cases[] = {
      {"playing restarts", [](AudioSource&) {}, 0.1f},
      {"paused continues", [](AudioSource& s) { s.Pause(); }, 0.6f},
      {"sought while playing keeps the seek", [](AudioSource& s) { s.SetTime(0.2f); }, 0.3f},
      {"sought while paused plays from the seek", [](AudioSource& s) { s.Pause(); s.SetTime(0.7f); }, 0.8f},
      {"stopped starts over", [](AudioSource& s) { s.Stop(); }, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource& source = MakeSource("tone");
    source.Play();
    eng.Frames(30, kFrame);
    c.before(source);
    source.Play();
    eng.Frames(6, kFrame);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), c.expectedTime, 0.02f);
    engine::Destroy(source.gameObject());
    // Runs a frame after Destroy so that the next case starts without this object.
    eng.Frames(1, kFrame);
  }
}

TEST_P(AudioSourceTest, StopsWhenDeactivatedAndFreesItsVoiceWhenDestroyed) {
  AudioSource& source = MakeSource("tone");
  source.Play();
  source.PlayOneShot(AudioClip("short"), 0.5f);
  eng.Frames(3, kFrame);
  ASSERT_TRUE(source.isPlaying());

  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  source.gameObject().SetActive(true);  // no playOnAwake: stays quiet
  eng.Frames(3, kFrame);
  EXPECT_FALSE(source.isPlaying());

  source.Play();
  // The id is copied while the source exists, because the reference must not be used once the
  // object is destroyed and the device is asked about the voice afterwards.
  const engine::VoiceId voice = source.voice();
  ASSERT_TRUE(Device().IsPlaying(voice));
  engine::Destroy(source.gameObject());
  eng.Frames(1, kFrame);
  EXPECT_FALSE(Device().IsPlaying(voice));
  EXPECT_FALSE(Device().Clip(voice).IsValid());
}

TEST_P(AudioSourceTest, PlayOnAwakePlaysEachActivation) {
  AudioSource& source = MakeSource("tone", true);
  EXPECT_TRUE(source.isPlaying());
  // Moves 0.2 s into the tone, so a position of 0 after reactivation shows a restart and not a
  // resume.
  eng.Frames(12, kFrame);
  source.gameObject().SetActive(false);
  source.gameObject().SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.0f, 1e-6f);
}

TEST_P(AudioSourceTest, AppPauseHoldsEverySoundAndKeepsOwnPauses) {
  AudioSource& running = MakeSource("tone");
  AudioSource& held = MakeSource("tone");
  running.Play();
  held.Play();
  eng.Frames(12, kFrame);
  held.Pause();

  eng->SendAppPause(true);
  // One second of frames would finish the tone if they counted. The running source stays at 0.2 s
  // and reaches 0.3 only after the 6 frames that follow, while the held one keeps its own pause.
  eng.Frames(60, kFrame);
  EXPECT_NEAR(running.time(), 0.2f, 0.02f);
  eng->SendAppPause(false);
  eng.Frames(6, kFrame);
  EXPECT_NEAR(running.time(), 0.3f, 0.02f);
  EXPECT_TRUE(held.isPaused());
  EXPECT_NEAR(held.time(), 0.2f, 0.02f);
}

TEST_P(AudioSourceTest, MuteSilencesWithoutLosingVolumeOrPosition) {
  AudioSource& source = MakeSource("tone");
  source.SetVolume(0.6f);
  source.Play();
  source.SetMute(true);
  // Mute shows in the device's volume only; the source keeps reporting the 0.6 that unmuting
  // brings back.
  EXPECT_FLOAT_EQ(Device().Volume(source.voice()), 0.0f);
  EXPECT_FLOAT_EQ(source.volume(), 0.6f);
  eng.Frames(6, kFrame);
  EXPECT_TRUE(source.isPlaying());
  source.SetMute(false);
  EXPECT_FLOAT_EQ(Device().Volume(source.voice()), 0.6f);
}

TEST_P(AudioSourceTest, MissingClipIsSilentAndSaysSoOnce) {
  // Captures from before the source exists, so messages from setting the clip count too. Six play
  // attempts may leave the name in the log just once.
  engine::LogCapture log;
  AudioSource& source = MakeSource("no_such_clip");
  for (int i = 0; i < 3; ++i) {
    source.Play();
    source.PlayOneShot(AudioClip("no_such_clip"));
  }
  EXPECT_FALSE(source.isPlaying());
  const std::string& text = log.Text();
  const std::size_t first = text.find("no_such_clip");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(text.find("no_such_clip", first + 1), std::string::npos) << text;
}

TEST_P(AudioSourceTest, AnInactiveSourceRefusesToPlayWithAWarning) {
  AudioSource& source = MakeSource("tone");
  source.gameObject().SetActive(false);
  engine::LogCapture log;
  source.Play();
  source.PlayOneShot(AudioClip("short"));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log.Contains("AudioSource on Speaker: Play ignored"));
}

TEST_P(AudioSourceTest, ReadsItsFieldsFromContent) {
  eng.content.Write("scenes/Room.json", R"({"objects": [ {"name": "Radio", "components": [
      {"type": "AudioSource", "clip": "tone", "volume": 0.5, "loop": true, "playOnAwake": true} ]} ]})");
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadScene("Room", &error)) << error;
  auto* source = GameObject::Find("Radio")->GetComponent<AudioSource>();
  EXPECT_EQ(source->clip().name(), "tone");
  EXPECT_FLOAT_EQ(source->volume(), 0.5f);
  EXPECT_TRUE(source->loop());
  EXPECT_TRUE(source->isPlaying());
  // The position wraps at the clip's end: 1.5 s into a 1 s loop reads 0.5.
  eng.Frames(90, kFrame);  // 1.5 s of a 1 s loop
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 0.02f);

  // A number where the clip name belongs must fail the whole load, with an error that mentions the
  // field.
  eng.content.Write("scenes/Bad.json", R"({"objects": [ {"name": "Radio", "components": [
      {"type": "AudioSource", "clip": 3} ]} ]})");
  EXPECT_FALSE(engine::SceneManager::LoadScene("Bad", &error));
  EXPECT_NE(error.find("clip"), std::string::npos) << error;
}

TEST(AudioClipNameTest, NamesMapToContentPaths) {
  // A bare name gains the folder and the extension, a name with a slash keeps its folder, an
  // existing extension stays, and an empty name stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"button_click", "audio/button_click.wav"},
      {"audio/music_home.wav", "audio/music_home.wav"},
      {"audio/theme", "audio/theme.wav"},
      {"voice/line.ogg", "voice/line.ogg"},
      {"", ""},
  };
  for (const auto& [name, path] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(AudioSystem::ClipRelativePath(name), path);
  }
}

TEST(AudioClipNameTest, RefusesNamesOutsideTheContentFolder) {
  testing_support::TestEngine eng;
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  engine::LogCapture log;
  EXPECT_FALSE(AudioClip("../secret").IsLoaded());
  EXPECT_TRUE(log.Contains("not a content path"));
}

}  // namespace
