// The game executable: opens the window (or the headless surface), loads the launch scene
// "Init" and runs frames until the window closes. See Usage() for the options.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/ModeLaunch.h"
#include "battle/hud/GamePanel.h"
#include "battle/results/debug/UIFlowEx.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Task.h"
#include "platform/render/InputState.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Screen.h"
#include "data/TutorialManager.h"
#include "data/USER_DATA.h"
#include "home/BottomUI.h"
#include "home/HomePanel.h"
#include "home/TutorialUI.h"
#include "data/GlobalConfig.h"
#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// Set by the SIGINT and SIGTERM handlers and polled by the frame loops, so an interrupted run ends
// between two frames and still goes through the normal shutdown.
std::atomic<bool> g_stop{false};

// What the command line asked for. The defaults double as "not given": -1 for the frame counts, 0
// for the size, seed and challenge minutes, empty for the texts and the mode. ParseArgs rejects or
// never stores those values where they would be ambiguous, while --frames 0 is a real request for
// no frames.
struct Options {
  bool headless = false;
  long frames = -1;
  long screenshotFrame = -1;
  // Frames counted from 1, in the order given; duplicates have no extra effect, because the script
  // only asks whether a frame is in the list.
  std::vector<long> taps;
  // Keys held over a span of frames (scripted play): the keys, the first frame, the frame of release.
  struct Hold {
    std::vector<engine::Key> keys;
    // The keys go down in frame `from` and up in frame `to`, so they are held for `to - from`
    // frames.
    long from = 0, to = 0;
  };
  std::vector<Hold> holds;
  std::string screenshot;
  std::string dataDir;
  std::string scene = "Init";
  std::string tab;
  std::string popup;
  int width = 0, height = 0;
  bool autoplay = false;
  bool debugControls = false;
  uint32_t seed = 0;
  // The request as parsed. Whoever runs the frames works on a copy, since launching changes the
  // object's state.
  std::optional<ModeLaunch> mode;
  int challengeMinutes = 0;
};

// The debug option's text is compiled in under the same condition as its branch in ParseArgs, so a
// build without the debug tools neither lists nor accepts it. A new option needs a line here and a
// branch there.
void Usage(std::FILE* out) {
  std::fprintf(out,
               "Room Raid: clear the rooms, draft skills, upgrade your gear between runs.\n"
               "usage: game [options]\n"
               "  --headless             no window: draw into an offscreen surface (screenshots still work)\n"
               "  --frames N             run N frames and exit (1/60 s each when headless, real time in a window)\n"
               "  --screenshot FILE      write a PNG of the last frame run (needs --frames or --screenshot-frame)\n"
               "  --screenshot-frame N   take the screenshot of frame N instead (1 = the first frame)\n"
               "  --data-dir DIR         keep the player's data in DIR\n"
               "  --scene NAME           start in scene NAME instead of \"Init\" (previews, reference images)\n"
               "  --tap N                tap the middle of the screen in frame N (scripted play, 1 = the first\n"
               "                         frame; may be given more than once)\n"
               "  --hold KEYS:FROM:TO    hold the keys (of w, a, s, d) from frame FROM until frame TO (scripted play)\n"
               "  --tab NAME             show this tab of the home hub once it is up: Shop, Equipment, Battle,\n"
               "                         Challenge or Evolution; the player counts as returning, so the\n"
               "                         launch leads to Home (previews, reference images)\n"
               "  --popup NAME           open popup NAME (e.g. SelectLevelPopup) over the home hub; as --tab,\n"
               "                         the player counts as returning\n"
               "  --size WxH             logical screen size instead of 720x1280 (other screen shapes)\n"
               "  --autoplay             a scripted player plays the run: it taps to start, steers the stick\n"
               "                         towards the nearest enemy and out of the boss's warning rings, picks\n"
               "                         the first card of each draft, refuses the revive, leaves the result\n"
               "                         by Home and exits: one line with the outcome, game time, kills, level\n"
               "                         and reward; exit status 0 for a win, 3 for a loss, 4 if unfinished\n"
               "                         (within --frames, or an hour of game time)\n"
               "  --seed N               seed the game's random draws (N > 0): the same seed and options\n"
               "                         give the same run\n"
#if GAME_DEBUG_TOOLS
               "  --debug-controls       show the HUD's debug buttons that end a run as won or lost\n"
#endif
               "  --mode MODE            play a mode without rooms once the hub is up: daily[:easy|normal|hard]\n"
               "                         or challenge[:STAGE] (stage from 0); the player counts as returning\n"
               "  --challenge-minutes N  a challenge of N minutes (1 to 10) instead of ten (quick test runs)\n"
               "  --help                 show this text\n"
               "Without --frames the game runs until its window is closed.\n");
}

// Reads a whole decimal number of 0 or more for the option named in the message. `out` is written
// only on success, so a failed parse leaves the caller's default alone. Callers with a narrower
// range check it themselves afterwards.
bool ParseCount(const std::string& option, const char* text, long& out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  // `end == text` catches text without digits, the empty text included, which `*end` alone would
  // accept as 0; `*end` catches a tail, as in "12x".
  if (!end || *end || end == text || v < 0) {
    std::fprintf(stderr, "%s: '%s' is not a whole number (0 or more)\n", option.c_str(), text);
    return false;
  }
  out = v;
  return true;
}

// "wd:150:330": W and D held from frame 150, released in frame 330.
bool ParseHold(const char* text, Options::Hold& out) {
  const std::string t = text;
  // When the first colon is missing `b` becomes npos too, so the second search never starts from
  // npos + 1. For "wd:150:330" a is 2 and b is 6.
  const size_t a = t.find(':'), b = a == std::string::npos ? a : t.find(':', a + 1);
  // `a == 0` is a text such as ":150:330", which names no keys.
  if (a == std::string::npos || b == std::string::npos || a == 0) {
    std::fprintf(stderr, "--hold: '%s' is not KEYS:FROM:TO\n", text);
    return false;
  }
  // Keys are added to `out` before the frames are checked, so after a failure `out` may be partly
  // filled; the caller then drops the whole Hold.
  for (char c : t.substr(0, a)) {
    switch (c) {
      case 'w': out.keys.push_back(engine::Key::W); break;
      case 'a': out.keys.push_back(engine::Key::A); break;
      case 's': out.keys.push_back(engine::Key::S); break;
      case 'd': out.keys.push_back(engine::Key::D); break;
      default:
        std::fprintf(stderr, "--hold: key '%c' is not one of w, a, s, d\n", c);
        return false;
    }
  }
  // With a = 2 and b = 6 the first piece is 3 characters from position 3, "150", and the rest is
  // "330". A third colon would end up in `to` and fail as a number.
  const std::string from = t.substr(a + 1, b - a - 1), to = t.substr(b + 1);
  if (!ParseCount("--hold", from.c_str(), out.from) || !ParseCount("--hold", to.c_str(), out.to)) return false;
  // The script counts frames from 1, so a hold from frame 0 would never be pressed; an end at or
  // before the start would release the keys no later than it pressed them.
  if (out.from < 1 || out.to <= out.from) {
    std::fprintf(stderr, "--hold: the frames %ld to %ld are not a span from frame 1 on\n", out.from, out.to);
    return false;
  }
  return true;
}

// Fills `o` from the arguments and returns false after printing the reason to stderr. Each value
// is checked as it is read; rules that involve two options wait until the loop is done, so the
// order of the options does not matter. When an option without a list behind it is repeated, the
// last one wins.
bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the following argument as the option's value and moves `i` past it, so the loop does
    // not read it as an option. It takes whatever stands there: in "--frames --headless" the value
    // is "--headless", which ParseCount then refuses.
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
      if (!v || !ParseCount(a, v, o.frames)) return false;
    } else if (a == "--screenshot") {
      const char* v = next("a file name");
      if (!v) return false;
      o.screenshot = v;
    } else if (a == "--screenshot-frame") {
      const char* v = next("a number");
      if (!v || !ParseCount(a, v, o.screenshotFrame)) return false;
      if (o.screenshotFrame < 1) {
        std::fprintf(stderr, "--screenshot-frame counts from 1\n");
        return false;
      }
    } else if (a == "--data-dir") {
      const char* v = next("a folder");
      if (!v) return false;
      o.dataDir = v;
    } else if (a == "--scene") {
      const char* v = next("a scene name");
      if (!v) return false;
      o.scene = v;
    } else if (a == "--tap") {
      const char* v = next("a number");
      long frame = 0;
      if (!v || !ParseCount(a, v, frame)) return false;
      if (frame < 1) {
        std::fprintf(stderr, "--tap counts from 1\n");
        return false;
      }
      o.taps.push_back(frame);
    } else if (a == "--hold") {
      const char* v = next("KEYS:FROM:TO");
      Options::Hold hold;
      if (!v || !ParseHold(v, hold)) return false;
      o.holds.push_back(hold);
    } else if (a == "--tab") {
      const char* v = next("a tab name");
      if (!v) return false;
      // Checked here so that a misspelt name stops the program before a window opens; main looks
      // the name up again when it sets the preview.
      if (!BottomUI::TabByName(v)) {
        std::fprintf(stderr, "--tab: '%s' is not a tab (Shop, Equipment, Battle, Challenge, Evolution)\n", v);
        return false;
      }
      o.tab = v;
    } else if (a == "--popup") {
      const char* v = next("a popup name");
      if (!v) return false;
      o.popup = v;
    } else if (a == "--size") {
      const char* v = next("a size WxH");
      if (!v) return false;
      int w = 0, h = 0;
      char tail = 0;
      // The trailing %c is there to catch leftovers: "1280x720" converts two fields and passes,
      // "1280x720p" converts three and is refused.
      if (std::sscanf(v, "%dx%d%c", &w, &h, &tail) != 2 || w < 100 || h < 100 || w > 8192 || h > 8192) {
        std::fprintf(stderr, "--size: '%s' is not a size like 1280x720 (100 to 8192 each way)\n", v);
        return false;
      }
      o.width = w;
      o.height = h;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--mode") {
      const char* v = next("a mode");
      if (!v) return false;
      std::string why;
      // Parse hands its message back in `why` instead of printing it, so the option's name can be
      // put in front.
      o.mode = ModeLaunch::Parse(v, why);
      if (!o.mode) {
        std::fprintf(stderr, "--mode: %s\n", why.c_str());
        return false;
      }
    } else if (a == "--challenge-minutes") {
      const char* v = next("a number");
      long m = 0;
      if (!v || !ParseCount(a, v, m)) return false;
      if (m < 1 || m > 10) {
        std::fprintf(stderr, "--challenge-minutes: %ld is not from 1 to 10\n", m);
        return false;
      }
      o.challengeMinutes = static_cast<int>(m);
#if GAME_DEBUG_TOOLS
    } else if (a == "--debug-controls") {
      o.debugControls = true;
#endif
    } else if (a == "--seed") {
      const char* v = next("a number");
      long seed = 0;
      if (!v || !ParseCount(a, v, seed)) return false;
      // 0 is refused because it stands for "no seed given" in Options; the upper limit is the
      // largest value that fits the uint32_t below.
      if (seed < 1 || seed > 0xffffffffL) {
        std::fprintf(stderr, "--seed: '%s' is not a seed from 1 to 4294967295\n", v);
        return false;
      }
      o.seed = static_cast<uint32_t>(seed);
    } else if (a == "--help" || a == "-h") {
      // Help ends the program at once with status 0: arguments after it are not looked at, but a
      // bad one before it has already failed.
      Usage(stdout);
      std::exit(0);
    } else {
      std::fprintf(stderr, "unknown option '%s' (try --help)\n", a.c_str());
      return false;
    }
  }
  // A run without --frames has no last frame known in advance, so the screenshot must be tied to a
  // frame by one of the two options.
  if (!o.screenshot.empty() && o.frames < 0 && o.screenshotFrame < 0) {
    std::fprintf(stderr, "--screenshot needs --frames N or --screenshot-frame N to know which frame to take\n");
    return false;
  }
  if (o.screenshot.empty() && o.screenshotFrame >= 0) {
    std::fprintf(stderr, "--screenshot-frame needs --screenshot FILE\n");
    return false;
  }
  // The last frame itself is allowed: with --frames 100, frame 100 passes and 101 is refused. An
  // unset screenshot frame is -1 and never exceeds the limit.
  if (o.frames >= 0 && o.screenshotFrame > o.frames) {
    std::fprintf(stderr, "--screenshot-frame %ld is beyond the %ld frames run\n", o.screenshotFrame, o.frames);
    return false;
  }
  return true;
}

// The scripted player's run: as many frames as it needs (at most --frames, or an hour of game
// time), each of 1/60 s. Background work is waited for after every frame, so a seed gives the
// same run on a loaded machine as on an idle one. Its report goes to stdout, the speed to stderr.
int AutoPlay(engine::Engine& eng, engine::Screen& screen, const Options& opt) {
  constexpr float dt = 1.0f / 60.0f;
  // The hour is counted in frames: 60 per second for 3600 seconds gives 216000.
  const long limit = opt.frames >= 0 ? opt.frames : 60L * 60 * 60;
  // With a mode the launcher below starts the run from the hub, so the player must not tap Play
  // there as well.
  AutoPlayer player(screen.renderer(), /*playFromHub=*/!opt.mode);
  // A copy, because `opt` is const and BeforeFrame records in the object that the mode was
  // started.
  std::optional<ModeLaunch> mode = opt.mode;
  const auto start = std::chrono::steady_clock::now();
  long f = 0;
  // Finished() needs the result left and the hub back, so the loop goes on through the result
  // popup after the fight is over.
  for (; f < limit && !player.Finished() && !g_stop && !eng.quitRequested(); ++f) {
    // Both act before Step, so what they inject or start belongs to the frame about to run.
    if (mode) mode->BeforeFrame();
    player.BeforeFrame();
    eng.Step(dt);
    engine::Task::JoinWorkers();
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Game time follows from the frame count alone: 3600 frames are 60 s, and if they took 2 s of
  // wall time the speed shown is 30x.
  const double simulated = static_cast<double>(f) * dt;
  std::printf("%s\n", player.Report().c_str());
  // A piped stdout is usually buffered in blocks; flushing gets the report out before the shutdown
  // that follows.
  std::fflush(stdout);
  std::fprintf(stderr, "autoplay: %ld frames, %.1f s simulated in %.2f s wall: %.0fx real time\n", f, simulated, wall,
               wall > 0 ? simulated / wall : 0.0);
  // Checked before the outcome: a run that was won but whose result was not left in time still
  // gives 4.
  if (!player.Finished()) return 4;
  return player.outcome() == AutoPlayer::Outcome::Won ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseArgs(argc, argv, opt)) return 2;
  // The handlers do nothing but set the flag, as little else is allowed inside a signal handler.
  std::signal(SIGINT, [](int) { g_stop = true; });
  std::signal(SIGTERM, [](int) { g_stop = true; });
  // The offscreen surface needs no display; without one SDL would look for X11 or Wayland.
  // A headless run (tests, scripted play) is silent too: no sound card is probed, no clip is
  // decoded and no mixer thread competes with the simulation; clip lengths stay the same.
  if (opt.headless) {
    // The last argument, 0, keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::AudioSettings silent;
    silent.silent = true;
    // Done before the Engine is constructed, so the silent settings are in place by the time
    // anything in it could want audio.
    engine::AudioSystem::SetDeviceSettings(silent);
  }

  // The block below ends the engine's lifetime before the final JoinWorkers. Exit statuses: 0 for
  // success, 1 when something could not be opened, loaded or written, 2 for bad options, and 3 or
  // 4 from AutoPlay.
  int rc = 0;
  {
    engine::EngineConfig cfg;
    cfg.dataDir = opt.dataDir;
    cfg.seed = opt.seed;
    engine::Engine eng(cfg);

    engine::Screen& screen = engine::Screen::Of();
    engine::RenderConfig rc_;
    rc_.title = "Room Raid";
    rc_.headless = opt.headless;
    // ParseArgs sets width and height together, so testing one is enough; otherwise the
    // RenderConfig defaults stay.
    if (opt.width > 0) {
      rc_.logicalWidth = opt.width;
      rc_.logicalHeight = opt.height;
    }
    if (!opt.headless) {
      // Portrait at the reference aspect, small enough for a desktop monitor.
      rc_.windowWidth = 640;
      // Multiplied before dividing, since this is integer arithmetic: 720 by 1280 gives 640 * 1280
      // / 720 = 1137, while 1280 / 720 first would give 1 and a square window.
      rc_.windowHeight = 640 * rc_.logicalHeight / rc_.logicalWidth;
    }
    if (!screen.Open(rc_)) {
      std::fprintf(stderr, "cannot open the %s: %s%s\n", opt.headless ? "headless surface" : "window",
                   screen.LastError().c_str(), opt.headless ? "" : " (try --headless)");
      return 1;
    }

    // Minutes to seconds: 3 gives 180. Without the option the value GamePanel starts with is left
    // as it is.
    if (opt.challengeMinutes > 0) GamePanel::challengeSeconds = 60.0f * static_cast<float>(opt.challengeMinutes);
    if (!opt.tab.empty() || !opt.popup.empty() || opt.mode) {
      // A preview of the hub: the player counts as returning, so the launch leads to Home; is past
      // the first tutorial (its resume step is the end), so no overlay covers the hub; and has seen
      // today's login calendar, so it covers nothing but a preview of the calendar itself.
      engine::PlayerPrefs::SetInt(USER_DATA::IsFirstTimePlay, 0);
      engine::PlayerPrefs::SetInt(CACHE_TUTOR::CacheTutor1, TutorialUI::kStepEnded);
      if (opt.popup != "DailyRewardPopUp") {
        // Read once, so both keys below describe the same day even if midnight passes between the
        // two writes.
        const engine::DateTime today = engine::Clock::Now();
        engine::PlayerPrefs::SetInt(GlobalConfig::LastDayLogKey, today.Day());
        engine::PlayerPrefs::SetString(GlobalConfig::LastDayLogDateKey, today.ToDayText());
      }
      if (!opt.tab.empty()) BottomUI::previewTab = BottomUI::TabByName(opt.tab);
      HomePanel::previewPopup = opt.popup;
    }
#if GAME_DEBUG_TOOLS
    UIFlowEx::SetEnabled(opt.debugControls);
#endif
    // Headless, only the frames that are saved are drawn: the simulation runs at full speed; and
    // background work finishes where it starts, so a seed and a script play the same frames on a
    // loaded machine as on an idle one.
    if (opt.headless) {
      screen.SetDrawOnlyScreenshots(true);
      engine::Task::SetRunInline(true);
    }
    // A stage number the content has no scene for would otherwise load nothing and sit in the hub.
    if (opt.mode && !engine::SceneManager::SceneExists(opt.mode->Scene())) {
      std::fprintf(stderr, "--mode: the game has no scene \"%s\" for that mode\n", opt.mode->Scene().c_str());
      return 2;
    }
    std::string error;
    // The player prefs and preview settings above are written first, so the launch scene finds
    // them in place.
    if (!engine::SceneManager::LoadScene(opt.scene, &error)) {
      std::fprintf(stderr, "cannot start: %s\n", error.c_str());
      return 1;
    }

    // Taken after loading, so the screenshot is counted from the first frame of the loops below,
    // whatever the engine's counter stands at.
    const int64_t first = eng.frameCount();
    if (!opt.screenshot.empty()) {
      long n = opt.screenshotFrame > 0 ? opt.screenshotFrame : opt.frames;
      // N counts from 1 and the engine's counter is used as an index: frame 1 is `first` itself,
      // and with `first` at 0 frame 10 is index 9. With --frames 0 there is no frame to ask for.
      if (n > 0) screen.RequestScreenshot(opt.screenshot, first + n - 1);
    }

    const float dt = 1.0f / 60.0f;
    // Used by the two plain loops through scriptFor; AutoPlay makes its own copy from `opt.mode`,
    // so a mode is launched by one of them, not both.
    std::optional<ModeLaunch> modeLaunch = opt.mode;
    // Scripted input is read by the frame it is due in, like real input.
    auto scriptFor = [&](long frame) {
      if (modeLaunch) modeLaunch->BeforeFrame();
      const long n = frame + 1;
      engine::Renderer& r = screen.renderer();
      if (std::find(opt.taps.begin(), opt.taps.end(), n) != opt.taps.end()) {
        const engine::Vec2 middle = r.LogicalSize() * 0.5f;
        r.InjectPointer(engine::PointerPhase::Down, middle);
        // Press and release go into the same frame, at the logical middle: (360, 640) on a
        // 720x1280 screen.
        r.InjectPointer(engine::PointerPhase::Up, middle);
      }
      for (const Options::Hold& h : opt.holds)
        for (engine::Key k : h.keys) {
          // For "wd:150:330" both keys go down in frame 150 and come up in frame 330, 180 frames
          // later. Nothing is injected in between.
          if (n == h.from) r.InjectKey(k, true);
          if (n == h.to) r.InjectKey(k, false);
        }
    };
    // Asked before each frame, so a stop request lets the current frame finish first.
    auto running = [&] { return !g_stop && !eng.quitRequested() && !screen.quitRequested(); };
    // Tested before headless, so --autoplay runs the scripted player with or without a window.
    if (opt.autoplay) {
      rc = AutoPlay(eng, screen, opt);
    } else if (opt.headless) {
      long limit = opt.frames >= 0 ? opt.frames : -1;
      if (limit < 0) std::fprintf(stderr, "headless without --frames: runs until interrupted\n");
      for (long f = 0; (limit < 0 || f < limit) && running(); ++f) {
        scriptFor(f);
        // A fixed step, however long the frame took: 600 frames are always 10 s of game time, run
        // as fast as the machine allows.
        eng.Step(dt);
      }
    } else {
      // Started right before the loop, so the time spent opening and loading does not count as the
      // first frame's length.
      auto last = std::chrono::steady_clock::now();
      for (long f = 0; (opt.frames < 0 || f < opt.frames) && running(); ++f) {
        auto frameStart = std::chrono::steady_clock::now();
        // The step is the time since the previous frame began, its sleep included, so game time
        // keeps up with real time.
        float real = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        scriptFor(f);
        eng.Step(real);
        // Read anew each frame, so a changed target takes effect at once; a target of 0 or less
        // falls back to 60.
        int fps = eng.targetFrameRate() > 0 ? eng.targetFrameRate() : 60;
        // Measured from the frame's start, so the work done is part of the budget: at 60 fps a
        // frame gets 16666 microseconds, and after 10 ms of work about 6.7 ms are slept. A frame
        // that overran does not sleep.
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1000000 / fps));
      }
    }

    // Looked at after the loops, when the requested frame has had its chance to be drawn. A
    // screenshot that failed turns the status into 1, replacing AutoPlay's result too.
    if (!opt.screenshot.empty() && rc != 1) {
      switch (screen.ScreenshotResult()) {
        case engine::Screen::ShotState::Written:
          break;
        case engine::Screen::ShotState::Failed:
          std::fprintf(stderr, "could not write the screenshot '%s'\n", opt.screenshot.c_str());
          rc = 1;
          break;
        // Reached, for example, when the run was stopped or the scripted player finished before
        // the requested frame came up.
        default:
          std::fprintf(stderr, "no screenshot taken: the frame was never drawn\n");
          rc = 1;
          break;
      }
    }
    // Sent while the engine and the screen still exist; the closing brace then destroys the
    // engine.
    eng.SendAppQuit();
  }
  // Workers still running are waited for before main returns, so none of them outlives the static
  // objects destroyed at exit.
  engine::Task::JoinWorkers();
  return rc;
}
