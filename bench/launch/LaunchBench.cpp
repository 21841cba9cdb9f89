// Launch time of a returning player: from the start of the game's process to the first frame in
// which the home hub takes input, headless and drawing nothing. Each sample is a fresh process
// (this program started again with --child), so process start-up, content loading, the launch
// scene, the remote-configuration round and the change to "Home" are all inside it. The first
// process makes the player's data; the samples after it find a returning player's data folder.
//
//   bench_launch [--runs N]        prints the samples and their minimum, median and maximum
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/USER_DATA.h"
#include "home/HomePanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Task.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Screen.h"
#include "services/LoadingPanel.h"

extern char** environ;

namespace {

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The hub takes input from the frame after the one in which it first ran: its buttons are wired
// and the loading screen is gone.
bool HomeTakesInput() {
  if (engine::SceneManager::GetActiveScene().name() != "Home" || !HomePanel::HasInstance()) return false;
  LoadingPanel* loading = LoadingPanel::HasInstance() ? LoadingPanel::Instance() : nullptr;
  return !loading || !loading->canvas || !loading->canvas->activeSelf();
}

int Child(int64_t startNs, const std::string& dataDir) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  double ms = -1;
  long frames = 0;
  {
    engine::EngineConfig cfg;
    cfg.dataDir = dataDir;
    engine::Engine eng(cfg);
    engine::RenderConfig rc;
    rc.headless = true;
    if (!engine::Screen::Of().Open(rc)) {
      std::fprintf(stderr, "cannot open the headless surface\n");
      return 1;
    }
    engine::PlayerPrefs::SetInt(USER_DATA::IsFirstTimePlay, 0);
    if (!engine::SceneManager::LoadScene("Init")) return 1;
    // The game's headless loop: frames of 1/60 s, one after another.
    for (; frames < 60 * 60 && !HomeTakesInput(); ++frames) eng.Step(1.0f / 60.0f);
    if (!HomeTakesInput()) {
      std::fprintf(stderr, "the launch never reached Home\n");
      return 1;
    }
    eng.Step(1.0f / 60.0f);
    ++frames;
    ms = static_cast<double>(NowNs() - startNs) / 1e6;
    eng.SendAppQuit();
  }
  engine::Task::JoinWorkers();
  std::printf("%.1f %ld\n", ms, frames);
  return 0;
}

bool Sample(const char* self, const std::string& dataDir, double& ms, long& frames) {
  int pipefd[2];
  if (pipe(pipefd) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipefd[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipefd[0]);
  const std::string start = std::to_string(NowNs());
  char* argv[] = {const_cast<char*>(self), const_cast<char*>("--child"), const_cast<char*>(start.c_str()),
                  const_cast<char*>(dataDir.c_str()), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipefd[1]);
  if (rc != 0) {
    close(pipefd[0]);
    return false;
  }
  std::string out;
  char buf[256];
  for (ssize_t n; (n = read(pipefd[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  close(pipefd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  return std::sscanf(out.c_str(), "%lf %ld", &ms, &frames) == 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--child") == 0) return Child(std::atoll(argv[2]), argv[3]);
  int runs = 10;
  if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("launch-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string self = std::filesystem::canonical("/proc/self/exe").string();

  double ms = 0;
  long frames = 0;
  if (!Sample(self.c_str(), dir.string(), ms, frames)) {
    std::fprintf(stderr, "the first launch failed\n");
    return 1;
  }
  std::printf("first launch (makes the data): %.1f ms\n", ms);
  std::vector<double> samples;
  for (int i = 0; i < runs; ++i) {
    if (!Sample(self.c_str(), dir.string(), ms, frames)) {
      std::fprintf(stderr, "launch %d failed\n", i + 1);
      return 1;
    }
    samples.push_back(ms);
    std::printf("returning player, launch %d: %.1f ms (%ld frames)\n", i + 1, ms, frames);
  }
  std::filesystem::remove_all(dir);
  std::sort(samples.begin(), samples.end());
  std::printf("launch to Home taking input: min %.1f ms, median %.1f ms, max %.1f ms over %d launches\n", samples.front(),
              samples[samples.size() / 2], samples.back(), runs);
  return 0;
}
