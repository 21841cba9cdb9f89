/*
 * Tests the loading screen that covers a change of scene. GotoScene raises the canvas, loads the
 * scene while the bar fills, activates it, and runs the caller's continuation some time later. The
 * screen stays up until ActiveScene is called, normally by the scene that was entered. The fixture
 * notes when a scene is activated and which one, and the tests step frames and compare those times
 * with the bar, the canvas and the continuation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "services/LoadingPanel.h"
#include "services/MusicPlayer.h"
#include "tests/services/loading/LoadingTestSupport.h"

namespace {

using namespace engine;

class LoadingPanelTest : public testing::Test, protected loading_test::LoadingWorld {
 protected:
  void SetUp() override {
    ASSERT_NE(Instantiate("LoadingPanel"), nullptr);
    panel = LoadingPanel::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->canvas && panel->progressbar);
    // Lowers the screen, so the tests begin with the canvas hidden.
    panel->ActiveScene();
    // Records the latest activation only; with several changes, the last scene is the one
    // remembered.
    listener = SceneManager::AddSceneLoadedListener([this](Scene& s) {
      activatedAt = eng->time();
      activatedScene = s.name();
    });
  }
  // The listener captures this fixture and must not outlive it.
  void TearDown() override { SceneManager::RemoveSceneLoadedListener(listener); }

  float Fill() const { return panel->progressbar->fillAmount; }
  bool CanvasUp() const { return panel->canvas->activeSelf(); }
  // Steps frames until `done` or the limit; true when it became done.
  template <class F>
  bool RunUntil(F done, int limit = 600) {
    // The condition is tested before each frame, so nothing runs if it already holds.
    for (int i = 0; i < limit && !done(); ++i) eng.Frames(1);
    return done();
  }

  LoadingPanel* panel = nullptr;
  int listener = 0;
  // Negative means no scene has been activated yet; the tests rely on this as their "not yet"
  // sign.
  double activatedAt = -1;
  std::string activatedScene;
};

TEST_F(LoadingPanelTest, BarFillsInTwoPhasesAndThenRunsAboutASecondAfterActivation) {
  double thenAt = -1;
  panel->progressbar->SetFillAmount(0);
  panel->GotoScene("Second", [&] { thenAt = eng->time(); });
  EXPECT_TRUE(CanvasUp());
  EXPECT_TRUE(panel->IsLoading());

  float beforeActivation = 0;
  double fullAt = -1;
  for (int i = 0; i < 600 && thenAt < 0; ++i) {
    eng.Frames(1);
    // The listener sets activatedAt during the frame, so the activating frame itself is no longer
    // counted here.
    if (activatedAt < 0) beforeActivation = std::max(beforeActivation, Fill());
    if (fullAt < 0 && Fill() >= 1.0f) fullAt = eng->time();
  }
  ASSERT_GE(thenAt, 0) << "the continuation ran";
  EXPECT_EQ(activatedScene, "Second");
  EXPECT_GT(beforeActivation, 0.0f);
  EXPECT_LE(beforeActivation, 0.45f + 1e-4f) << "the load's own progress fills half of the bar at most";
  ASSERT_GE(fullAt, 0);
  // From 0.45 the bar has 0.55 left, so 0.55 s means a pace of one whole bar per second. The fill
  // phase still lasts its full second, which is why the continuation comes well after the bar is
  // full.
  EXPECT_LE(fullAt - activatedAt, 0.6) << "a fast load fills the rest in about 0.55 s";
  EXPECT_NEAR(thenAt - activatedAt, 1.2 + 0.02, 0.05) << "1 s fill phase, 0.2 s wait, one physics step";

  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  EXPECT_TRUE(CanvasUp()) << "the screen waits for the receiving scene";
  EXPECT_FALSE(panel->IsLoading());
  EXPECT_EQ(LoadingPanel::Instance(), panel) << "the panel survived the change";
  // The first scene's object is gone, so the old scene was really unloaded while the panel stayed.
  EXPECT_EQ(GameObject::Find("InFirst"), nullptr);
  panel->ActiveScene();
  EXPECT_FALSE(CanvasUp());
}

TEST_F(LoadingPanelTest, ReceivingSceneMayHideTheScreenBeforeTheContinuation) {
  bool thenRan = false;
  panel->GotoScene("Second", [&] { thenRan = true; });
  ASSERT_TRUE(RunUntil([&] { return activatedAt >= 0; }));
  // Plays the part of the entered scene, calling in between activation and continuation.
  panel->ActiveScene();
  EXPECT_FALSE(CanvasUp());
  EXPECT_FALSE(thenRan);
  ASSERT_TRUE(RunUntil([&] { return thenRan; }));
  EXPECT_FALSE(CanvasUp()) << "nothing shows the screen again";
}

TEST_F(LoadingPanelTest, ASecondChangeWhileOneIsInFlightRunsBothContinuations) {
  int firstRuns = 0, secondRuns = 0;
  panel->GotoScene("Second", [&] { ++firstRuns; });
  // Three frames leave the first change still under way when the second is asked for.
  eng.Frames(3);
  panel->GotoScene("First", [&] { ++secondRuns; });
  EXPECT_TRUE(panel->IsLoading());
  ASSERT_TRUE(RunUntil([&] { return firstRuns == 1 && secondRuns == 1; }, 600));
  // Extra frames after both have run, to catch a continuation that runs twice or a load that never
  // ends.
  eng.Frames(120);
  EXPECT_EQ(firstRuns, 1);
  EXPECT_EQ(secondRuns, 1);
  EXPECT_FALSE(panel->IsLoading());
  EXPECT_EQ(activatedScene, "First") << "the later request's scene is the one left standing";
}

TEST_F(LoadingPanelTest, AChangeFromAPausedGameStillFinishes) {
  bool thenRan = false;
  eng->SetTimeScale(0);
  panel->GotoScene("Second", [&] { thenRan = true; });
  EXPECT_TRUE(RunUntil([&] { return thenRan; }, 300));
  // The test never restores the scale itself, so the change must have set it back to 1.
  EXPECT_FLOAT_EQ(eng->timeScale(), 1.0f);
}

TEST_F(LoadingPanelTest, AMissingSceneRunsNoContinuationAndLiftsTheScreen) {
  bool thenRan = false;
  LogCapture log;
  panel->GotoScene("NoSuchScene", [&] { thenRan = true; });
  // A fixed number of frames, since there is no continuation to wait for.
  eng.Frames(120);
  EXPECT_FALSE(thenRan);
  EXPECT_FALSE(CanvasUp());
  EXPECT_FALSE(panel->IsLoading());
  EXPECT_TRUE(log.Contains("NoSuchScene"));
  EXPECT_NE(GameObject::Find("InFirst"), nullptr) << "the old scene stays";
}

TEST_F(LoadingPanelTest, OnlyTheSceneChangeFadesTheMusicOutAndRewindsIt) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // the mixer path without a sound card
  // The template and the track must be in the content folder before the player is instantiated and
  // asked for its music.
  eng.content.Write("templates/MusicPlayer.json", loading_test::GameTemplate("MusicPlayer"));
  std::filesystem::create_directories(eng.content.path() / "audio");
  std::filesystem::copy_file(std::filesystem::path(GAME_SOURCE_DIR) / "content/audio/music_home.wav",
                             eng.content.path() / "audio/music_home.wav");
  ASSERT_NE(Instantiate("MusicPlayer"), nullptr);
  // Fetched once and used in both cases, so the player has to live through the first scene change.
  MusicPlayer* music = MusicPlayer::Instance();
  ASSERT_NE(music, nullptr);

  const struct {
    const char* name;
    bool afterAd;  // the change that follows an interstitial
    bool fades;
  } cases[] = {
      {"GotoScene", false, true},
      {"after an interstitial", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    music->SetupAudioMusic(MUSIC_TYPE::HOME);
    music->SmoothPlay(0);
    eng.Frames(30);
    ASSERT_TRUE(music->IsPlaying());
    // Well away from the start, so that the later check for 0 proves a rewind.
    ASSERT_GT(music->GetPosition(), 0.3f);

    int thenRuns = 0;
    if (c.afterAd) panel->OnShowIntertitialAdComplete("Second", [&] { ++thenRuns; });
    else panel->GotoScene("Second", [&] { ++thenRuns; });
    // 12 frames are 0.2 s.
    eng.Frames(12);  // past the 0.1 s fade, before the new scene is shown
    EXPECT_EQ(music->IsPlaying(), !c.fades);
    if (c.fades) {
      EXPECT_FLOAT_EQ(music->currVolume, 0.0f);
      EXPECT_FLOAT_EQ(music->GetPosition(), 0.0f) << "rewound for the next track";
    } else {
      EXPECT_FLOAT_EQ(music->currVolume, 0.7f);
    }
    // Lets this change finish, so the next case does not start while it is still loading.
    ASSERT_TRUE(RunUntil([&] { return thenRuns == 1; }));
  }
}

TEST_F(LoadingPanelTest, ALaterCopyOfThePanelRemovesItself) {
  GameObject* copy = Instantiate("LoadingPanel");
  ASSERT_NE(copy, nullptr);
  // The copy is destroyed within the next frame, and a plain pointer could not show that; the Ref
  // turns false once its object is gone.
  Ref<GameObject> ref(copy);
  eng.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(LoadingPanel::Instance(), panel);
}

}  // namespace
