/*
 * Checks engine services that work without components: random numbers, JSON values, colours,
 * rounding, worker tasks and engine systems. The tests do not depend on each other, and those that
 * need an engine build their own. The inline switch of Task and the counter lateSystemFrames
 * outlive a test, so the tests that use them restore or reset them. The JSON tests read text into
 * a Value tree and dump it again, because the dump shows member order, number form and escapes at
 * once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Task.h"
#include "platform/engine/Value.h"
#include "support/TestContent.h"

using namespace engine;

TEST(RandomTest, IntRangesExcludeMaxFloatRangesIncludeBoth) {
  testing_support::TestEngine eng;
  std::map<int, int> seen;
  // With even draws, the chance that one of the three values stays unseen is about 3 * (2/3)^3000,
  // so a missing value points to the range and not to luck.
  for (int i = 0; i < 3000; ++i) seen[Random::Range(0, 3)]++;
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen.count(3), 0u);
  // An empty or reversed range is no error: the first bound comes back.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 1000; ++i) {
    float f = Random::Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
  }
  // The same seed must give the same draw. A range of a million makes an equal pair by chance
  // unlikely.
  Random::InitState(7);
  int a = Random::Range(0, 1000000);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(ValueTest, ParseKeepsMemberOrderAndReportsErrors) {
  Value v;
  // "b" stands before "a" in the text, so a tree that sorted its members would fail the checks on
  // order.
  ASSERT_TRUE(ParseJson(R"({"b": 1, "a": [true, "x", 2.5], "c": null})", v));
  ASSERT_EQ(v.Members().size(), 3u);
  EXPECT_EQ(v.Members()[0].first, "b");
  EXPECT_TRUE(v.Find("b")->IsInteger());
  EXPECT_EQ(DumpJson(v), R"({"b":1,"a":[true,"x",2.5],"c":null})");
  std::string err;
  EXPECT_FALSE(ParseJson("{\"a\":", v, &err));
  EXPECT_FALSE(err.empty());
}

// Documents read into the same tree whatever reads them: strings, numbers (integer or real,
// by how they are written), member order, a repeated member and what is refused.
TEST(ValueTest, ParseReadsEveryFormOfJsonAsTheTreeItDumpsBack) {
  // Brackets nested 300 deep must be read and dumped. The string has to outlive the table, which
  // keeps only a pointer into it as the expected dump.
  const std::string deep = std::string(300, '[') + std::string(300, ']');
  // Some rows fix finer points: -0 dumps as 0 while -0.0 keeps its sign, a repeated member takes
  // the later value but the earlier place, and 1e400, too big for a double, is refused and not
  // read as infinity.
  struct Case {
    const char* name;
    std::string text;
    // Large integers come back rounded to the nearest double: 1234567890123456789 lies where
    // doubles are 256 apart and dumps as 1234567890123456768.
    const char* dump;  // null: the text is refused, with a reason
  } cases[] = {
      {"spaces", " \t\r\n{ \"a\" : [ 1 , 2 ] ,\"b\":{ } } \n", R"({"a":[1,2],"b":{}})"},
      {"empty containers", R"([{},[],[[]],{"a":[]}])", R"([{},[],[[]],{"a":[]}])"},
      {"escapes", R"("q\"b\\s\/n\n\t\r\b\f")", R"("q\"b\\s/n\n\t\r\b\f")"},
      {"unicode escapes", R"("\u00e9\u20AC\ud83d\ude00\u0041")", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" "A\""},
      {"control escape", R"("a\u0001b")", R"("a\u0001b")"},
      {"raw utf-8", "\"n\xC3\xA9 \xE2\x82\xAC\"", "\"n\xC3\xA9 \xE2\x82\xAC\""},
      {"integers", "[0,-0,7,-12,123456789012345678,-123456789012345678]",
       "[0,0,7,-12,123456789012345680,-123456789012345680]"},  // kept as doubles
      {"long integers", "[1234567890123456789,-1234567890123456789,99999999999999999999]",
       "[1234567890123456768,-1234567890123456768,1e+20]"},
      {"reals", "[1.5,-0.0,1e3,1E-2,2.5e+2,0.1,1.0,5e-324]", "[1.5,-0.0,1000.0,0.01,250.0,0.1,1.0,5e-324]"},
      {"huge real", "[1e400]", nullptr},
      {"repeated member", R"({"a":1,"b":2,"a":{"c":3}})", R"({"a":{"c":3},"b":2})"},
      {"literals", "[true,false,null]", "[true,false,null]"},
      {"byte-order mark", "\xEF\xBB\xBF{\"a\":1}", R"({"a":1})"},
      {"deep", deep, deep.c_str()},
      {"nothing", "", nullptr},
      {"cut short", "{\"a\":", nullptr},
      {"trailing comma", "[1,]", nullptr},
      {"leading zero", "01", nullptr},
      {"missing colon", "{\"a\" 1}", nullptr},
      {"lone low surrogate", R"("\udc00")", nullptr},
      {"lone high surrogate", R"("\ud83d")", nullptr},
      {"overlong utf-8", "\"\xC0\xAF\"", nullptr},
      {"raw newline in text", "\"a\nb\"", nullptr},
      {"bad escape", R"("\x41")", nullptr},
      {"bad literal", "tru", nullptr},
      {"text after the value", "[1] x", nullptr},
      {"bare point", "1.", nullptr},
      {"bare minus", "-", nullptr},
  };
  for (const Case& c : cases) {
    Value v;
    std::string error;
    const bool parsed = ParseJson(c.text, v, &error);
    // ASSERT_TRUE ends the whole test at a text wrongly refused, as there is no tree to compare.
    // The EXPECT checks let the remaining rows run.
    if (c.dump) {
      ASSERT_TRUE(parsed) << c.name << ": " << error;
      EXPECT_EQ(DumpJson(v), c.dump) << c.name;
    } else {
      EXPECT_FALSE(parsed) << c.name << " read as " << DumpJson(v);
      EXPECT_FALSE(error.empty()) << c.name;
    }
  }
}

TEST(ColorTest, HexWithAndWithoutAlpha) {
  Color c;
  // Hex 80 is 128. Six digits carry no alpha, which then becomes 1.
  EXPECT_TRUE(Color::FromHex("#FF8000", c));
  EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
  EXPECT_FLOAT_EQ(c.a, 1);
  // The # may be left out. The last pair is alpha: 128 / 255 is about 0.502.
  EXPECT_TRUE(Color::FromHex("00000080", c));
  EXPECT_NEAR(c.a, 0.5f, 0.01f);
  // Five digits fit neither form, and G is no hex digit.
  EXPECT_FALSE(Color::FromHex("#12345", c));
  EXPECT_FALSE(Color::FromHex("#GG0000", c));
}

// A tie goes to the even neighbour, so 1.5 and 2.5 both give 2.
TEST(MathfTest, RoundToIntHalvesToEven) {
  struct {
    float v;
    int expected;
  } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}};
  for (auto c : cases) EXPECT_EQ(Mathf::RoundToInt(c.v), c.expected) << c.v;
}

// A process that ends while a worker still runs must wait for it, not abort.
TEST(TaskTest, ExitWithARunningWorkerEndsCleanly) {
  // The exit is tried in a child process, because it would otherwise end the test program itself.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    engine::Task::Run([] {
      // Keeps the work going while the main thread reaches exit.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      return true;
    });
    // Unlike _exit, this destroys static objects, and destroying a std::thread that is still
    // joinable aborts the process. It also keeps the child from going on to the other tests.
    std::exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Tells a normal exit from death by a signal; an abort would show here as SIGABRT.
  ASSERT_TRUE(WIFEXITED(status)) << "the process was killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Inline, the work and the continuations attached after it have run before Run returns, on the
// caller's thread: a scripted run depends on that to see each result on the same frame every time.
TEST(TaskTest, InlineRunCompletesBeforeReturning) {
  engine::Task::SetRunInline(true);
  const std::thread::id caller = std::this_thread::get_id();
  std::thread::id ranOn;
  engine::Task ok = engine::Task::Run([&] {
    ranOn = std::this_thread::get_id();
    return true;
  });
  // The exception does not leave Run but is kept in the task with its message. The return type is
  // spelled out because a body that only throws would be deduced as void.
  engine::Task failed = engine::Task::Run([]() -> bool { throw std::runtime_error("disk gone"); });
  // The switch is static and would otherwise carry over to later tests.
  engine::Task::SetRunInline(false);
  EXPECT_EQ(ranOn, caller);
  EXPECT_EQ(ok.status(), engine::TaskStatus::Succeeded);
  EXPECT_EQ(failed.status(), engine::TaskStatus::Faulted);
  EXPECT_EQ(failed.error(), "disk gone");
  bool continued = false;
  // A continuation attached to a finished task runs within ContinueWith.
  ok.ContinueWith([&](const engine::Task&) { continued = true; });
  EXPECT_TRUE(continued);
}

namespace {
int lateSystemFrames = 0;
struct LateSystem : engine::EngineSystem {
  void BeginFrame() override { ++lateSystemFrames; }
};
// Makes further systems from inside its own frame phases, as services made on first use do.
struct SpawningSystem : engine::EngineSystem {
  int made = 0;
  void Spawn() {
    // Limits how many systems are made; the five frames below reach only 15.
    if (made < 40) {
      ++made;
      engine::Engine::Current().AddSystem(std::make_unique<LateSystem>());
    }
  }
  void BeginFrame() override { Spawn(); }
  void Draw() override { Spawn(); }
  void EndFrame() override { Spawn(); }
};
}  // namespace

TEST(EngineSystemTest, SystemsAddedDuringAPhaseJoinFromTheNextPhase) {
  testing_support::TestEngine test;
  // The counter is global, so a repeated run of the test must start it from zero.
  lateSystemFrames = 0;
  auto owned = std::make_unique<SpawningSystem>();
  // Taken before the move, which leaves owned null. The engine owns the object from then on.
  SpawningSystem& spawner = *owned;
  test->AddSystem(std::move(owned));
  test.Frames(5);
  EXPECT_EQ(spawner.made, 15);
  // Three made in each frame f, each first called in frame f + 1: 3 * (4 + 3 + 2 + 1 + 0).
  EXPECT_EQ(lateSystemFrames, 30);
}
