// The game executable: loads the launch scene "Init" and runs frames.
//   --headless       no window (the default until a window exists)
//   --frames N       run N frames of 1/60 s and exit
//   --data-dir DIR   keep the player's data in DIR
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Task.h"

namespace {

std::atomic<bool> g_stop{false};

struct Options {
  bool headless = true;
  long frames = -1;
  std::string dataDir;
};

bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs %s\n", a.c_str(), what);
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      const char* v = next("a number");
      if (!v) return false;
      char* end = nullptr;
      o.frames = std::strtol(v, &end, 10);
      if (!end || *end || o.frames < 0) {
        std::fprintf(stderr, "--frames: '%s' is not a frame count\n", v);
        return false;
      }
    } else if (a == "--data-dir") {
      const char* v = next("a folder");
      if (!v) return false;
      o.dataDir = v;
    } else if (a == "--help" || a == "-h") {
      std::printf("usage: game [--headless] [--frames N] [--data-dir DIR]\n");
      std::exit(0);
    } else {
      std::fprintf(stderr, "unknown option '%s' (try --help)\n", a.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseArgs(argc, argv, opt)) return 2;
  std::signal(SIGINT, [](int) { g_stop = true; });
  std::signal(SIGTERM, [](int) { g_stop = true; });

  int rc = 0;
  {
    engine::EngineConfig cfg;
    cfg.dataDir = opt.dataDir;
    engine::Engine eng(cfg);
    std::string error;
    if (!engine::SceneManager::LoadScene("Init", &error)) {
      std::fprintf(stderr, "cannot start: %s\n", error.c_str());
      return 1;
    }
    const float dt = 1.0f / 60.0f;
    if (opt.frames >= 0) {
      for (long f = 0; f < opt.frames && !g_stop && !eng.quitRequested(); ++f) eng.Step(dt);
    } else {
      auto last = std::chrono::steady_clock::now();
      while (!g_stop && !eng.quitRequested()) {
        auto frameStart = std::chrono::steady_clock::now();
        float real = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        eng.Step(real);
        int fps = eng.targetFrameRate() > 0 ? eng.targetFrameRate() : 60;
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1000000 / fps));
      }
    }
    eng.SendAppQuit();
  }
  engine::Task::JoinWorkers();
  return rc;
}
