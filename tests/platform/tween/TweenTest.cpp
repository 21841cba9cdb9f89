/*
 * Runs tweens frame by frame and checks the animated values, the completion callbacks and whether
 * the handles are still active. The fixture owns an engine, one object and a component with a
 * float to animate, and TweenGauge makes linear tweens on it, so expected values are plain
 * fractions of the time passed. Tweens are set up by chained calls, advance only as frames run,
 * and end by finishing, being killed or losing their target. Kill(true) jumps to the final value
 * and runs the callback; a plain kill does neither. Seconds() takes quarter-second steps, while
 * Frames() without a step runs 60 to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "support/TestContent.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using engine::Vec3;

namespace {

// A component with a value to animate, so that a destroyed target shows up under ASan.
class Gauge : public engine::Component {
 public:
  float value = 0;
  // Tells a tween that has not written at all from one that wrote the value already there.
  int writes = 0;
  void Set(float v) {
    value = v;
    ++writes;
  }
};

class TweenTest : public testing::Test {
 protected:
  // Members are built in this order, so the engine exists before the object is created, and the
  // object before its component.
  testing_support::TestEngine eng;
  GameObject& go = GameObject::Create("Target");
  Gauge& gauge = go.AddComponent<Gauge>();

  Tween TweenGauge(float end, float duration) {
    // The lambdas copy this pointer because the tween calls them after this function has returned,
    // when a reference to the local would dangle.
    Gauge* g = &gauge;
    return Tween::To<float>(gauge, [g] { return g->value; }, [g](float v) { g->Set(v); }, end, duration)
        .SetEase(Ease::Linear);
  }
  // Exact binary steps keep the sampled values exact.
  void Seconds(float s, float dt = 0.25f) { eng.Frames(static_cast<int>(s / dt + 0.5f), dt); }
};

TEST_F(TweenTest, ReachesItsEndAtItsDurationAndCompletesOnce) {
  int completed = 0;
  Tween t = TweenGauge(10, 0.5f).OnComplete([&] { ++completed; });
  // Half a second is 30 default frames, so frame 15 is the middle, frame 29 is still short of the
  // end and frame 30 completes.
  eng.Frames(15);
  EXPECT_NEAR(gauge.value, 5, 1e-3f);
  eng.Frames(14);
  EXPECT_LT(gauge.value, 10);
  EXPECT_EQ(completed, 0);
  eng.Frames(1);
  // An exact comparison: the last step must write the end value itself, free of rounding error
  // built up over the frames.
  EXPECT_EQ(gauge.value, 10);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
  eng.Frames(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(engine::TweenSystem::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, TransformTweensReachTheirEnds) {
  GameObject& parent = GameObject::Create("Parent");
  parent.transform().SetPosition({100, 0, 0});
  go.transform().SetParent(&parent.transform(), false);
  go.transform().SetLocalPosition({1, 2, 3});

  // These three run together on one transform, so none may overwrite what another has written: x
  // and z must still be 1 and 3 at the end.
  Tween::LocalMoveY(go.transform(), 7, 0.5f);
  Tween::Scale(go.transform(), 2.0f, 0.5f);
  Tween::LocalRotate(go.transform(), {0, 90, 0}, 0.5f);
  eng.Frames(30);
  EXPECT_EQ(go.transform().localPosition(), (Vec3{1, 7, 3}));
  EXPECT_EQ(go.transform().localScale(), (Vec3{2, 2, 2}));
  EXPECT_NEAR(go.transform().localEulerAngles().y, 90, 1e-3f);

  Tween::Move(go.transform(), {0, 0, 0}, 0.5f);
  eng.Frames(30);
  EXPECT_NEAR(go.transform().position().x, 0, 1e-4f);
  // Move works in world space. With the parent at x = 100, reaching world 0 means a local x of
  // -100.
  EXPECT_NEAR(go.transform().localPosition().x, -100, 1e-3f);
}

TEST_F(TweenTest, SingleAxisMoveLeavesTheOtherAxesToOthers) {
  Tween::LocalMoveX(go.transform(), 4, 1.0f).SetEase(Ease::Linear);
  Seconds(0.5f);
  // Changes y and z while the tween runs; they survive only if the tween writes x alone.
  go.transform().SetLocalPosition({go.transform().localPosition().x, 9, 0});
  Seconds(0.5f);
  EXPECT_EQ(go.transform().localPosition(), (Vec3{4, 9, 0}));
}

TEST_F(TweenTest, FadeChangesOnlyTheAlpha) {
  engine::Color colour{0.2f, 0.4f, 0.6f, 1};
  Tween::Fade(gauge, [&] { return colour; }, [&](engine::Color c) { colour = c; }, 0, 1.0f).SetEase(Ease::Linear);
  Seconds(0.5f);
  // To keep this red the tween must take the other channels from the current colour at each write,
  // not from the colour it started with. Alpha runs from 1 to 0, so 0.75 s leaves 0.25.
  colour.r = 0.9f;  // someone else recolours it meanwhile
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(colour.a, 0.25f);
  EXPECT_FLOAT_EQ(colour.r, 0.9f);
  EXPECT_FLOAT_EQ(colour.g, 0.4f);
}

TEST_F(TweenTest, OvershootingEasesPassTheEnd) {
  // The later SetEase replaces the linear one set by TweenGauge.
  TweenGauge(1, 1.0f).SetEase(Ease::OutBack);
  float highest = 0;
  for (int i = 0; i < 60; ++i) {
    eng.Frames(1);
    highest = std::max(highest, gauge.value);
  }
  EXPECT_GT(highest, 1.05f);
  EXPECT_EQ(gauge.value, 1);
}

TEST_F(TweenTest, StartsInTheFrameAfterItWasMade) {
  struct Starter : engine::Component {
    Gauge* g = nullptr;
    void Tick() override {
      // Frames count from 0, so this holds in the second frame run.
      if (engine::Time::frameCount() == 1)
        Tween::To<float>(*g, [this] { return g->value; }, [this](float v) { g->Set(v); }, 1, 1.0f);
    }
  };
  go.AddComponent<Starter>().g = &gauge;
  eng.Frames(2);  // frames 0 and 1: made during frame 1's Tick, not advanced in that frame
  EXPECT_EQ(gauge.writes, 0);
  eng.Frames(1);
  EXPECT_EQ(gauge.writes, 1);
}

TEST_F(TweenTest, DelayWaitsThenStartsFromTheValueAtThatTime) {
  TweenGauge(10, 1.0f).SetDelay(0.5f);
  Seconds(0.25f);
  EXPECT_EQ(gauge.writes, 0);
  gauge.value = 6;  // changed during the delay: the tween starts from here
  Seconds(0.75f);
  // The delay uses up 0.5 of the 1.0 s passed, so the tween is halfway from 6 to 10. Had it taken
  // its start value when it was made, this would be 5.
  EXPECT_FLOAT_EQ(gauge.value, 8);
  Seconds(0.5f);
  EXPECT_EQ(gauge.value, 10);
}

TEST_F(TweenTest, DelayCarriesTheRestOfItsFrameIntoTheTween) {
  TweenGauge(1, 1.0f).SetDelay(0.1f);
  eng.Frames(1, 0.25f);
  // The 0.25 s frame spends 0.1 s on the delay and gives the remaining 0.15 s to the tween.
  EXPECT_NEAR(gauge.value, 0.15f, 1e-5f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
  GameObject& other = GameObject::Create("Other");
  Gauge& paused = other.AddComponent<Gauge>();
  // SetUpdate(true) makes this tween follow unscaled time; the one below keeps to game time and
  // stands still at time scale 0. Both last 18 default frames.
  TweenGauge(1, 0.3f).SetUpdate(true);
  Tween::To<float>(paused, [&] { return paused.value; }, [&](float v) { paused.Set(v); }, 1, 0.3f);
  engine::Time::SetTimeScale(0);
  eng.Frames(18);
  EXPECT_EQ(gauge.value, 1);
  EXPECT_EQ(paused.value, 0);
  engine::Time::SetTimeScale(1);
  eng.Frames(18);
  EXPECT_EQ(paused.value, 1);
}

struct LoopCase {
  const char* name;
  // -1 repeats without end, so such a tween stays active and its callback must not run.
  int loops;
  LoopType type;
  std::vector<std::pair<float, float>> samples;  // (seconds since start, value)
  bool endsActive;
};

TEST_F(TweenTest, LoopsRestartOrYoyo) {
  // Yoyo runs every second pass backwards. At 1.25 s Yoyo2 is 0.25 into its second pass, so 1 -
  // 0.25 = 0.75; at 2.25 s Yoyo3 is in its third pass, forwards again, at 0.25.
  const LoopCase cases[] = {
      {"Restart3", 3, LoopType::Restart, {{0.5f, 0.5f}, {1.25f, 0.25f}, {2.5f, 0.5f}, {3, 1}, {4, 1}}, false},
      {"Yoyo2", 2, LoopType::Yoyo, {{0.5f, 0.5f}, {1.25f, 0.75f}, {2, 0}, {3, 0}}, false},
      {"Yoyo3", 3, LoopType::Yoyo, {{1.75f, 0.25f}, {2.25f, 0.25f}, {3, 1}}, false},
      {"YoyoForever", -1, LoopType::Yoyo, {{9.75f, 0.25f}, {10.5f, 0.5f}, {11.25f, 0.75f}}, true},
      {"RestartForever", -1, LoopType::Restart, {{7.25f, 0.25f}}, true},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A tween starts from the current value, so what the previous case left behind would shift all
    // the samples.
    gauge.value = 0;
    int completed = 0;
    Tween t = TweenGauge(1, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    float at = 0;
    for (auto [when, value] : c.samples) {
      // Sample times count from the start of the tween, so only the difference to the previous
      // sample is run.
      Seconds(when - at);
      at = when;
      SCOPED_TRACE(when);
      EXPECT_FLOAT_EQ(gauge.value, value);
    }
    EXPECT_EQ(t.IsActive(), c.endsActive);
    EXPECT_EQ(completed, c.endsActive ? 0 : 1);
    // Stops the endless cases, which would otherwise keep writing to the shared gauge during the
    // next one.
    t.Kill();
  }
}

TEST_F(TweenTest, KillWithoutCompleteLeavesTheValueAndSkipsTheCallback) {
  int completed = 0;
  Tween t = TweenGauge(1, 1.0f).OnComplete([&] { ++completed; });
  Seconds(0.5f);
  t.Kill();
  Seconds(1);
  EXPECT_FLOAT_EQ(gauge.value, 0.5f);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndOfTheLastLoop) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float end;
  };
  // The final value depends on the number of passes, not on the pass that was cut short: Yoyo2
  // ends on a backward pass at 0, Yoyo3 on a forward one at 1.
  for (const Case& c : {Case{"Once", 1, LoopType::Restart, 1}, Case{"Yoyo2", 2, LoopType::Yoyo, 0},
                        Case{"Yoyo3", 3, LoopType::Yoyo, 1}}) {
    SCOPED_TRACE(c.name);
    gauge.value = 0;
    int completed = 0;
    Tween t = TweenGauge(1, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    Seconds(0.5f);
    t.Kill(true);
    t.Kill(true);  // a second kill of an ended tween does nothing
    EXPECT_FLOAT_EQ(gauge.value, c.end);
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(TweenTest, KillWithCompleteBeforeTheDelayEndsStillCompletes) {
  int completed = 0;
  // No frame runs here, so the kill itself must write the value and call the callback.
  TweenGauge(3, 1.0f).SetDelay(5).OnComplete([&] { ++completed; }).Kill(true);
  EXPECT_EQ(gauge.value, 3);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillTweensOfEndsOnlyThatTargetsTweens) {
  GameObject& other = GameObject::Create("Other");
  Tween::LocalMoveX(go.transform(), 5, 1.0f);
  Tween::Scale(go.transform(), 3.0f, 1.0f);
  Tween::LocalMoveX(other.transform(), 5, 1.0f);
  TweenGauge(1, 1.0f);  // its target is the component, not the object
  // Returns how many tweens it ended. Completing them makes the scale reach 3 at once.
  EXPECT_EQ(Tween::KillTweensOf(go.transform(), true), 2);
  EXPECT_EQ(go.transform().localScale(), (Vec3{3, 3, 3}));
  EXPECT_EQ(engine::TweenSystem::Current().ActiveCountOf(other), 1u);
  EXPECT_EQ(Tween::KillTweensOf(gauge), 1);
  // Only the other object's move is left by now. It ends without completing, so its x stays 0
  // below.
  EXPECT_EQ(Tween::KillAll(), 1);
  Seconds(1);
  EXPECT_EQ(other.transform().localPosition().x, 0);
  EXPECT_EQ(gauge.value, 0);
}

TEST_F(TweenTest, CompletionMayStartAndKillTweens) {
  Tween second;
  Tween third = TweenGauge(100, 10.0f);
  TweenGauge(1, 0.5f).OnComplete([&] {
    // Ended without completing before KillAll(true) comes; otherwise that call would take third to
    // its end and leave the gauge at 100 instead of 1.
    third.Kill();
    Tween::KillAll(true);  // completes nothing twice, including the tween that is completing
    // Made after KillAll, which would have ended it too. It starts from the 1 just reached and
    // goes back to 0.
    second = TweenGauge(0, 0.5f);
  });
  Seconds(0.5f);
  EXPECT_EQ(gauge.value, 1);
  EXPECT_TRUE(second.IsActive());
  Seconds(0.5f);
  EXPECT_EQ(gauge.value, 0);
}

TEST_F(TweenTest, DestroyedTargetIsNeverTouchedAgain) {
  struct Case {
    const char* name;
    bool destroyObject;  // else only the component
    bool killWithComplete;
  };
  for (const Case& c : {Case{"Object", true, false}, Case{"Component", false, false},
                        Case{"ObjectThenKillComplete", true, true}}) {
    SCOPED_TRACE(c.name);
    GameObject& doomed = GameObject::Create("Doomed");
    Gauge* g = &doomed.AddComponent<Gauge>();
    int completed = 0;
    int writesAfterDeath = 0;
    bool dead = false;
    // Loops without end, so within this test only the loss of its target or a kill can stop it,
    // and the callback must stay silent.
    Tween t = Tween::To<float>(
                  *g, [g] { return g->value; },
                  [g, &dead, &writesAfterDeath](float v) {
                    if (dead) ++writesAfterDeath;
                    g->Set(v);  // freed memory once dead: ASan reports any call
                  },
                  1, 1.0f)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnComplete([&] { ++completed; });
    Seconds(0.5f);
    if (c.destroyObject)
      engine::Destroy(doomed);
    else
      engine::Destroy(*g);
    eng.Frames(1);  // destruction is carried out at the end of this frame
    // Set only after the frame that carries out the destruction, since writes earlier in that
    // frame still reach a living target.
    dead = true;
    if (c.killWithComplete) t.Kill(true);
    Seconds(2);
    EXPECT_EQ(writesAfterDeath, 0);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(t.IsActive());
    // No tween may be left over, neither for the dead target nor to disturb the next case.
    EXPECT_EQ(Tween::KillAll(true), 0);
  }
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndComesBack) {
  // A fixed seed gives the same shake on each run, so the distances checked below do not vary.
  engine::Random::InitState(7);
  go.transform().SetLocalPosition({10, 20, 0});
  int completed = 0;
  Tween::ShakePosition(go.transform(), 0.5f, 5).OnComplete([&] { ++completed; });
  float furthest = 0;
  // 29 of the 30 frames in half a second; the last one is run apart because it has to put the
  // object back exactly where it began.
  for (int i = 0; i < 29; ++i) {
    eng.Frames(1);
    furthest = std::max(furthest, Vec3::Distance(go.transform().localPosition(), {10, 20, 0}));
  }
  EXPECT_GT(furthest, 1.0f);
  EXPECT_LE(furthest, 5.0f + 1e-4f);
  eng.Frames(1);
  EXPECT_EQ(go.transform().localPosition(), (Vec3{10, 20, 0}));
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ZeroDurationCompletesInTheNextFrame) {
  int completed = 0;
  TweenGauge(4, 0).OnComplete([&] { ++completed; });
  // Even with no duration nothing is written at the call; the value and the callback both wait for
  // the next frame.
  EXPECT_EQ(gauge.value, 0);
  eng.Frames(1);
  EXPECT_EQ(gauge.value, 4);
  EXPECT_EQ(completed, 1);
}

}  // namespace
