#include "services/MusicPlayer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/services/sound/SoundTestSupport.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class MusicPlayerTest : public ::testing::Test {
 protected:
  sound_test::SoundEngine env;
  MusicPlayer& music = env.Make<MusicPlayer>("MusicPlayer");
  engine::AudioSource& Source() { return *music.audioSource; }
  // Starts the home track at full volume and lets it play a second.
  void PlayingAtFullVolume() {
    music.SetupAudioMusic(MUSIC_TYPE::HOME);
    music.SmoothPlay(0.0f);
    env.eng.Frames(60, kFrame);
    ASSERT_TRUE(music.IsPlaying());
    ASSERT_FLOAT_EQ(music.currVolume, 0.7f);
  }
};

TEST_F(MusicPlayerTest, TemplateStartsQuietWithItsFourTracks) {
  for (const engine::AudioClip* clip : {&music.musicHome, &music.musicStage1_4, &music.musicStage2_3, &music.musicGameBoss})
    EXPECT_TRUE(clip->IsLoaded()) << clip->name();
  ASSERT_TRUE(music.audioSource);
  EXPECT_TRUE(Source().playOnAwake());
  EXPECT_TRUE(Source().loop());
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_FLOAT_EQ(music.volumeMusic, 0.7f);
  EXPECT_TRUE(music.gameObject().IsKeptAcrossScenes());
}

TEST_F(MusicPlayerTest, EachTypeSelectsItsTrackWithoutStartingIt) {
  const std::pair<MUSIC_TYPE, const char*> cases[] = {
      {MUSIC_TYPE::HOME, "music_home"},         {MUSIC_TYPE::GAME, "music_stage1_4"},
      {MUSIC_TYPE::GAME1, "music_stage2_3"},    {MUSIC_TYPE::GAME_BOSS, "music_game_boss"},
      {static_cast<MUSIC_TYPE>(7), "music_home"},
  };
  for (const auto& [type, clip] : cases) {
    SCOPED_TRACE(clip);
    music.SetupAudioMusic(type);
    EXPECT_EQ(Source().clip().name(), clip);
    EXPECT_FALSE(music.IsPlaying());
  }
}

TEST_F(MusicPlayerTest, FadeOutRunsOnRealTimeWhileTheGameIsPaused) {
  PlayingAtFullVolume();
  engine::Time::SetTimeScale(0.0f);
  music.SmoothPause(1.0f, true);
  EXPECT_TRUE(music.fadeRoutine);
  env.eng.Frames(29, kFrame);
  EXPECT_NEAR(music.currVolume, 0.35f, 0.02f);
  EXPECT_NEAR(Source().volume(), music.currVolume, 1e-6f);
  EXPECT_TRUE(music.IsPlaying());
  env.eng.Frames(33, kFrame);  // the fade's last step, then the pause a frame later
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_FLOAT_EQ(music.currVolume, 0.0f);
  EXPECT_FLOAT_EQ(music.GetPosition(), 0.0f);  // rewound
  EXPECT_FALSE(music.fadeRoutine);
}

TEST_F(MusicPlayerTest, NextTrackAfterASceneChangeStartsFromItsBeginningAndRisesFromSilence) {
  env.eng.content.Write("scenes/Level.json", R"({"objects": [ {"name": "Floor"} ]})");
  PlayingAtFullVolume();
  music.SmoothPause(0.1f, true);
  ASSERT_TRUE(engine::SceneManager::LoadScene("Level"));
  env.eng.Frames(10, kFrame);
  ASSERT_EQ(MusicPlayer::Instance(), &music);

  music.SetupAudioMusic(MUSIC_TYPE::GAME);
  music.SmoothPlay(0.5f);
  float last = music.currVolume;
  EXPECT_LT(last, 0.05f);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FLOAT_EQ(music.GetPosition(), 0.0f);
  for (int i = 0; i < 30; ++i) {
    env.eng.Frames(1, kFrame);
    EXPECT_GE(music.currVolume, last);
    last = music.currVolume;
  }
  EXPECT_FLOAT_EQ(music.currVolume, 0.7f);
  EXPECT_NEAR(music.GetPosition(), 0.5f, 0.02f);
}

TEST_F(MusicPlayerTest, MusicOffStaysSilentAndTheNextFadeInGoesToFullVolume) {
  engine::PlayerPrefs::SetInt("Global_Data_IsMusic", 0);
  music.SetupAudioMusic(MUSIC_TYPE::HOME);
  music.SmoothPlay(0.5f);
  env.eng.Frames(40, kFrame);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_FLOAT_EQ(music.currVolume, 0.0f);

  engine::PlayerPrefs::SetInt("Global_Data_IsMusic", 1);
  music.SmoothPlay(0.5f);
  env.eng.Frames(40, kFrame);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FLOAT_EQ(music.currVolume, 0.7f);
}

TEST_F(MusicPlayerTest, FadeInThatInterruptsAFadeOutReturnsOnlyToWhereItStood) {
  PlayingAtFullVolume();
  music.SmoothPause(1.0f, false);
  env.eng.Frames(30, kFrame);
  music.SmoothPlay(0.5f);
  env.eng.Frames(60, kFrame);
  EXPECT_NEAR(music.currVolume, 0.35f, 0.02f);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FALSE(music.fadeRoutine);
}

TEST_F(MusicPlayerTest, InstantPauseKeepsThePosition) {
  PlayingAtFullVolume();
  const float position = music.GetPosition();
  music.SmoothPause(0.0f, false);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_FLOAT_EQ(music.currVolume, 0.0f);
  EXPECT_FALSE(music.fadeRoutine);
  env.eng.Frames(30, kFrame);
  EXPECT_FLOAT_EQ(music.GetPosition(), position);
  music.SmoothPlay(0.0f);  // continues where it was paused
  EXPECT_FLOAT_EQ(music.GetPosition(), position);
  EXPECT_TRUE(music.IsPlaying());
}

TEST(MusicPlayerFadeTest, FadeStartedBeforeAnyFrameStillEnds) {
  // A fresh engine has run no frame, so the frame that starts the fade took no time.
  sound_test::SoundEngine fresh;
  MusicPlayer& player = fresh.Make<MusicPlayer>("MusicPlayer");
  ASSERT_EQ(engine::Time::unscaledDeltaTime(), 0.0f);
  player.SetupAudioMusic(MUSIC_TYPE::HOME);
  player.SmoothPlay(0.0f);
  player.SmoothPause(0.5f, true);
  fresh.eng.Frames(40, kFrame);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(player.fadeRoutine);
}

TEST_F(MusicPlayerTest, DeactivationStopsTheFadeWhereItStood) {
  PlayingAtFullVolume();
  music.SmoothPause(1.0f, false);
  env.eng.Frames(30, kFrame);
  const float reached = music.currVolume;
  music.gameObject().SetActive(false);
  EXPECT_FALSE(music.fadeRoutine);
  env.eng.Frames(60, kFrame);
  EXPECT_FLOAT_EQ(music.currVolume, reached);
}

TEST_F(MusicPlayerTest, SetPositionSeeksThenPausesOrPlays) {
  PlayingAtFullVolume();
  music.SetPosition(3.0f, true);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_FLOAT_EQ(music.GetPosition(), 3.0f);
  music.SetPosition(5.0f, false);
  env.eng.Frames(6, kFrame);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_NEAR(music.GetPosition(), 5.1f, 0.02f);
}

TEST_F(MusicPlayerTest, ALaterCopyIsDroppedWithoutASound) {
  MusicPlayer& copy = env.Make<MusicPlayer>("MusicPlayer");
  copy.audioSource->SetClip(copy.musicHome);
  engine::Ref<engine::GameObject> copyObject(copy.gameObject());
  copyObject->SetActive(false);
  copyObject->SetActive(true);  // playOnAwake was not taken on by the doomed copy
  EXPECT_FALSE(copy.audioSource->isPlaying());
  env.eng.Frames(1, kFrame);
  EXPECT_FALSE(copyObject);
  EXPECT_EQ(MusicPlayer::Instance(), &music);

  // A copy on a quiet source leaves it quiet: it sets nothing up on its way out.
  engine::GameObject& quiet = engine::GameObject::Create("QuietMusic");
  quiet.SetActive(false);
  auto& source = quiet.AddComponent<engine::AudioSource>();
  source.SetPlayOnAwake(false);
  quiet.AddComponent<MusicPlayer>().audioSource = engine::Ref<engine::AudioSource>(&source);
  quiet.SetActive(true);
  EXPECT_FALSE(source.playOnAwake());
  EXPECT_EQ(MusicPlayer::Instance(), &music);
}

TEST_F(MusicPlayerTest, SpeedPlaysTheMusicFasterUpToThreeTimes) {
  PlayingAtFullVolume();
  music.SetPosition(0.0f, false);
  music.SetSpeed(2.0f);
  EXPECT_FLOAT_EQ(Source().pitch(), 2.0f);
  env.eng.Frames(30, kFrame);
  EXPECT_NEAR(music.GetPosition(), 1.0f, 0.02f) << "half a second at twice the speed";
  music.SetSpeed(5.0f);
  EXPECT_FLOAT_EQ(Source().pitch(), 3.0f);
  engine::LogCapture log;
  music.SetSpeed(0.0f);
  EXPECT_FLOAT_EQ(Source().pitch(), 3.0f) << "a speed of 0 is refused";
  EXPECT_TRUE(log.Contains("pitch"));
  music.SetSpeed(1.0f);
  EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
