/*
 * Checks routines, coroutines that run on a component and wait for frames, seconds, physics steps
 * or a condition. StartRoutine runs a routine at once to its first wait, and later frames resume
 * it until it ends, is stopped or loses its active object. The routines write their progress into
 * variables of the test, held by reference, so these must stay alive while a routine can still
 * run. ActionWaitForSeconds, a delayed callback, is tested for the same behaviour on deactivation
 * and destruction.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "services/ComponentExtension.h"
#include "support/TestContent.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

class Host : public Component {};

// Uses three kinds of wait in a row; the frame number written after each shows when it ended.
Routine Steps(std::vector<std::string>& out) {
  out.push_back("start@" + std::to_string(Time::frameCount()));
  co_await NextFrame{};
  out.push_back("next@" + std::to_string(Time::frameCount()));
  co_await WaitForSeconds{0.5f};
  out.push_back("half@" + std::to_string(Time::frameCount()));
  co_await EndOfFrame{};
  out.push_back("end@" + std::to_string(Time::frameCount()));
}

Routine Nested(std::vector<std::string>& out) {
  out.push_back("outer");
  // Suspends the outer routine until Steps has run to its end, its waits included.
  co_await Steps(out);
  out.push_back("outer-done@" + std::to_string(Time::frameCount()));
}

// Has no end of its own, so the counter stands still only once the routine is stopped. It runs one
// ahead of the frames, since the first increment comes at the start.
Routine Forever(int& counter) {
  for (;;) {
    ++counter;
    co_await NextFrame{};
  }
}

Routine OnPhysics(std::vector<std::string>& out) {
  co_await NextPhysicsStep{};
  out.push_back("physics");
}

}  // namespace

TEST(RoutineTest, RunsAtOnceToTheFirstWaitThenResumesInLaterFrames) {
  TestEngine eng;
  auto& h = GameObject::Create("h").AddComponent<Host>();
  std::vector<std::string> out;
  h.StartRoutine(Steps(out));
  EXPECT_EQ(out, (std::vector<std::string>{"start@0"}));
  eng.Frames(1, 0.1f);
  EXPECT_EQ(out.back(), "next@0");  // waits set before frame 0 ran are over in frame 0
  eng.Frames(6, 0.1f);               // wait began at t=0.1 in frame 0; over at t >= 0.6
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[2], "half@5");
  EXPECT_EQ(out[3], "end@5");  // the end of the same frame
}

TEST(RoutineTest, NestedRoutineResumesItsCaller) {
  TestEngine eng;
  auto& h = GameObject::Create("h").AddComponent<Host>();
  std::vector<std::string> out;
  h.StartRoutine(Nested(out));
  eng.Frames(10, 0.1f);
  // One line before, four from Steps and one after. The caller goes on in frame 5, the same frame
  // in which Steps ended.
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(out.front(), "outer");
  EXPECT_EQ(out.back(), "outer-done@5");
}

TEST(RoutineTest, DeactivationStopsForGoodAndStartOnInactiveDoesNothing) {
  TestEngine eng;
  GameObject& go = GameObject::Create("h");
  auto& h = go.AddComponent<Host>();
  int ticks = 0;
  h.StartRoutine(Forever(ticks));
  eng.Frames(3);
  EXPECT_EQ(ticks, 4);
  // Off and on with no frame between is enough to end the routine, so the count stays at 4.
  go.SetActive(false);
  go.SetActive(true);
  eng.Frames(3);
  EXPECT_EQ(ticks, 4);
  go.SetActive(false);
  int other = 0;
  // Forever(other) only builds the routine; its body would begin inside StartRoutine, which
  // refuses here and gives back an empty handle. That is why other stays 0.
  EXPECT_FALSE(h.StartRoutine(Forever(other)));
  EXPECT_EQ(other, 0);
}

TEST(RoutineTest, StopByHandleLeavesTheOthersRunning) {
  TestEngine eng;
  auto& h = GameObject::Create("h").AddComponent<Host>();
  int a = 0, b = 0;
  RoutineHandle ha = h.StartRoutine(Forever(a));
  h.StartRoutine(Forever(b));
  // Stopped before a frame has run, so a keeps the single count from its start while b reaches 1 +
  // 2.
  h.StopRoutine(ha);
  eng.Frames(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  h.StopAllRoutines();
  eng.Frames(2);
  EXPECT_EQ(b, 3);
}

TEST(RoutineTest, PhysicsStepWaitResumesAfterTheNextStep) {
  TestEngine eng;
  auto& h = GameObject::Create("h").AddComponent<Host>();
  std::vector<std::string> out;
  eng->SetTimeScale(0);
  h.StartRoutine(OnPhysics(out));
  eng.Frames(3, 0.02f);
  EXPECT_TRUE(out.empty());  // no physics steps at time scale 0
  eng->SetTimeScale(1);
  // A frame of 0.02 s holds one physics step, enough to end the wait.
  eng.Frames(1, 0.02f);
  EXPECT_EQ(out.size(), 1u);
}

TEST(ActionWaitForSecondsTest, ZeroDelayRunsNextFrameNotAtOnce) {
  TestEngine eng;
  auto& h = GameObject::Create("h").AddComponent<Host>();
  eng.Frames(1);
  // No frame has this number, so it means the action has not run.
  int64_t ranAt = -1;
  ComponentExtension::ActionWaitForSeconds(h, 0, [&] { ranAt = Time::frameCount(); });
  EXPECT_EQ(ranAt, -1);
  // The first frame was number 0, so this one is number 1.
  eng.Frames(1);
  EXPECT_EQ(ranAt, 1);
}

TEST(ActionWaitForSecondsTest, DeactivatedMidWaitNeverRuns) {
  TestEngine eng;
  GameObject& go = GameObject::Create("h");
  auto& h = go.AddComponent<Host>();
  bool ran = false;
  ComponentExtension::ActionWaitForSeconds(h, 0.1f, [&] { ran = true; });
  // These frames must add up to less than 0.1 s, or the action would run before the object is
  // switched off.
  eng.Frames(3);
  go.SetActive(false);
  eng.Frames(30);
  go.SetActive(true);
  eng.Frames(30);
  EXPECT_FALSE(ran);
}

TEST(ActionWaitForSecondsTest, DestroyedMidWaitNeverRuns) {
  TestEngine eng;
  GameObject& go = GameObject::Create("h");
  bool ran = false;
  ComponentExtension::ActionWaitForSeconds(go.AddComponent<Host>(), 0.1f, [&] { ran = true; });
  // The object lives to the end of the next frame, so that frame must be shorter than the delay.
  Destroy(go);
  eng.Frames(30);
  EXPECT_FALSE(ran);
}

struct ScaleCase {
  bool realTime;
  bool expectRan;
};
// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const ScaleCase& c, std::ostream* os) { *os << (c.realTime ? "real-time wait" : "game-time wait"); }

class TimeScaleZeroTest : public ::testing::TestWithParam<ScaleCase> {};

Routine WaitThenSet(bool real, bool& flag) {
  // Both waits last half a second; only the clock differs.
  if (real) co_await WaitForRealSeconds{0.5f};
  else co_await WaitForSeconds{0.5f};
  flag = true;
}

TEST_P(TimeScaleZeroTest, GameTimeWaitsFreezeRealTimeWaitsDoNot) {
  TestEngine eng;
  auto& h = GameObject::Create("h").AddComponent<Host>();
  eng->SetTimeScale(0);
  bool ran = false;
  h.StartRoutine(WaitThenSet(GetParam().realTime, ran));
  // The frames must cover more than half a second of unscaled time for the real-time row to pass.
  eng.Frames(60);
  EXPECT_EQ(ran, GetParam().expectRan);
}

INSTANTIATE_TEST_SUITE_P(Waits, TimeScaleZeroTest, ::testing::Values(ScaleCase{false, false}, ScaleCase{true, true}));

TEST(RoutineTest, WaitUntilChecksEachFrame) {
  TestEngine eng;
  auto& h = GameObject::Create("h").AddComponent<Host>();
  bool open = false, passed = false;
  // The lambda captures nothing and takes its variables as parameters. A coroutine stores its
  // parameters in its own frame, whereas captures live in the lambda object, a temporary that is
  // gone after this statement while the routine still waits.
  h.StartRoutine([](bool& o, bool& p) -> Routine {
    co_await WaitUntil{[&o] { return o; }};
    p = true;
  }(open, passed));
  eng.Frames(5);
  EXPECT_FALSE(passed);
  open = true;
  eng.Frames(1);
  EXPECT_TRUE(passed);
}
