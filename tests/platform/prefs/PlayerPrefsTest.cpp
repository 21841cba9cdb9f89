// The preference facade over the engine: values survive from one engine to the next on the same
// data folder, and a process that dies mid-frame leaves each frame's writes whole or absent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/PrefsSystem.h"
#include "tests/support/TestContent.h"

namespace {

using engine::PlayerPrefs::GetFloat;
using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::GetString;
using testing_support::TempDir;

engine::EngineConfig ConfigFor(const TempDir& data, const TempDir& content) {
  engine::EngineConfig cfg;
  cfg.contentRoot = content.str();
  cfg.dataDir = data.str();
  cfg.seed = 7;
  return cfg;
}

class PlayerPrefsTest : public ::testing::Test {
 protected:
  TempDir data;
  TempDir content;
};

TEST_F(PlayerPrefsTest, ValuesWrittenInOneEngineAreReadByTheNext) {
  {
    engine::Engine eng(ConfigFor(data, content));
    engine::PlayerPrefs::SetInt("coins", 1050);
    engine::PlayerPrefs::SetFloat("piggy", 0.25f);
    engine::PlayerPrefs::SetString("day", "30-05-2022");
    engine::PlayerPrefs::SetInt("gone", 1);
    eng.RunFrames(1);
    engine::PlayerPrefs::DeleteKey("gone");
    // Written after the last frame: the engine going away must still keep it.
    engine::PlayerPrefs::SetInt("late", 3);
  }
  engine::Engine eng(ConfigFor(data, content));
  EXPECT_EQ(GetInt("coins"), 1050);
  EXPECT_FLOAT_EQ(GetFloat("piggy"), 0.25f);
  EXPECT_EQ(GetString("day"), "30-05-2022");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(GetInt("late"), 3);
  EXPECT_EQ(GetInt("missing", -1), -1);
}

TEST_F(PlayerPrefsTest, FrameEndPauseAndSaveEachCommit) {
  engine::Engine eng(ConfigFor(data, content));
  engine::PrefStore& store = engine::PlayerPrefs::Store();
  ASSERT_TRUE(store.IsOpen());

  engine::PlayerPrefs::SetInt("a", 1);
  EXPECT_EQ(store.PendingWrites(), 1u);
  eng.RunFrames(1);
  EXPECT_EQ(store.PendingWrites(), 0u);

  engine::PlayerPrefs::SetInt("b", 2);
  eng.SendAppPause(true);
  EXPECT_EQ(store.PendingWrites(), 0u);

  engine::PlayerPrefs::SetInt("c", 3);
  eng.SendAppQuit();
  EXPECT_EQ(store.PendingWrites(), 0u);

  engine::PlayerPrefs::SetInt("d", 4);
  engine::PlayerPrefs::Save();
  EXPECT_EQ(store.PendingWrites(), 0u);
}

// The child writes whole frames of keys, each frame stamping every key with its frame number, and
// dies at some point; whatever the parent then finds must be one frame's stamp on every key.
int RunChildThenReadStamps(const TempDir& data, const TempDir& content, int keys,
                           const std::function<void(engine::Engine&)>& child, std::vector<int>& stamps) {
  const pid_t pid = fork();
  if (pid == 0) {
    {
      engine::Engine eng(ConfigFor(data, content));
      child(eng);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  engine::Engine eng(ConfigFor(data, content));
  stamps.clear();
  for (int k = 0; k < keys; ++k) stamps.push_back(GetInt("key" + std::to_string(k), -1));
  return status;
}

void WriteFrame(int frame, int keys) {
  for (int k = 0; k < keys; ++k) engine::PlayerPrefs::SetInt("key" + std::to_string(k), frame);
}

TEST_F(PlayerPrefsTest, ExitBeforeTheFrameEndsKeepsOnlyWholeFrames) {
  constexpr int kKeys = 50;
  std::vector<int> stamps;
  RunChildThenReadStamps(data, content, kKeys, [](engine::Engine& eng) {
    for (int frame = 1; frame <= 3; ++frame) {
      WriteFrame(frame, kKeys);
      eng.RunFrames(1);
    }
    // Half of frame 4, then the process dies without any clean-up.
    for (int k = 0; k < kKeys / 2; ++k) engine::PlayerPrefs::SetInt("key" + std::to_string(k), 4);
    _exit(0);
  }, stamps);
  for (int k = 0; k < kKeys; ++k) EXPECT_EQ(stamps[k], 3) << "key" << k;
}

TEST_F(PlayerPrefsTest, KilledAtAnyMomentLeavesOneFramesStampOnEveryKey) {
  constexpr int kKeys = 200;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    engine::Engine eng(ConfigFor(data, content));
    for (int frame = 1;; ++frame) {
      WriteFrame(frame, kKeys);
      eng.RunFrames(1);
      if (frame == 20) {
        char ready = 1;
        (void)!write(fds[1], &ready, 1);
      }
    }
  }
  close(fds[1]);
  char ready = 0;
  ASSERT_EQ(read(fds[0], &ready, 1), 1);
  close(fds[0]);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);

  engine::Engine eng(ConfigFor(data, content));
  const int first = GetInt("key0", -1);
  EXPECT_GE(first, 20);
  for (int k = 1; k < kKeys; ++k) ASSERT_EQ(GetInt("key" + std::to_string(k), -1), first) << "key" << k;
}

}  // namespace
