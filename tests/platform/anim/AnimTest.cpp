/*
 * Exercises the animator, the particle system and the line renderer on one game object, with time
 * moved by engine frames or by direct Simulate calls. The animator tests set parameters, let
 * frames pass and then read the state, since rules are walked as the engine runs. The effect tests
 * start a component and check that it stops by itself once its duration, and for particles their
 * lifetime, is over. Frame counts stand for time at 60 frames a second, so 30 frames are half a
 * second.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/LineRenderer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "support/TestContent.h"

using namespace engine;

namespace {

class Anim : public ::testing::Test {
 protected:
  // Declared before the game object, as members are built in order and the object needs a running
  // engine.
  testing_support::TestEngine eng;
  GameObject& go = GameObject::Create("Fx");
};

TEST_F(Anim, AnimatorKeepsParameters) {
  auto& a = go.AddComponent<Animator>();
  EXPECT_FALSE(a.GetBool("move"));
  EXPECT_EQ(a.GetFloat("forward"), 0);
  a.SetBool("move", true);
  a.SetFloat("forward", -0.5f);
  a.SetInteger("weapon", 3);
  EXPECT_TRUE(a.GetBool("move"));
  EXPECT_FLOAT_EQ(a.GetFloat("forward"), -0.5f);
  EXPECT_EQ(a.GetInteger("weapon"), 3);
  EXPECT_EQ(a.currentState(), "Idle");
  a.Play("Die");
  eng.Frames(2);
  EXPECT_EQ(a.currentState(), "Die");
}

TEST_F(Anim, TransitionsConsumeTheirTriggersOnly) {
  auto& a = go.AddComponent<Animator>();
  // An empty state to leave from matches whichever state is current, and an exit time of -1 means
  // the rule does not wait. The way back from Attack names no trigger or bool, so its 0.5 s alone
  // decides.
  a.transitions = {{"Idle", "Attack", "attack", "", true, -1},
                   {"Attack", "Idle", "", "", true, 0.5f},
                   {"", "Run", "", "move", true, -1}};
  a.SetTrigger("attack");
  a.SetTrigger("unused");
  eng.Frames(1);
  EXPECT_EQ(a.currentState(), "Attack");
  EXPECT_FALSE(a.IsTriggerSet("attack"));
  EXPECT_TRUE(a.IsTriggerSet("unused"));
  a.ResetTrigger("unused");
  EXPECT_FALSE(a.IsTriggerSet("unused"));
  eng.Frames(40);  // past the attack's exit time
  EXPECT_EQ(a.currentState(), "Idle");
  a.SetBool("move", true);
  eng.Frames(3);
  EXPECT_EQ(a.currentState(), "Run");
  EXPECT_LT(a.stateTime(), 0.1f);  // not re-entered every frame
  // A trigger set where no transition takes it waits.
  a.SetTrigger("attack");
  eng.Frames(2);
  EXPECT_TRUE(a.IsTriggerSet("attack"));
}

// An animator that has settled in a state (walked its rules and taken none) must still notice
// each kind of change that can make a rule hold.
TEST_F(Anim, ASettledAnimatorStillTakesEachKindOfRule) {
  struct Case {
    const char* name;
    void (*change)(Animator&);
    const char* expected;
  };
  const Case cases[] = {
      {"a bool turned on", [](Animator& a) { a.SetBool("move", true); }, "Run"},
      {"the same bool restated", [](Animator& a) { a.SetBool("idle", true); }, "Idle"},
      {"a trigger", [](Animator& a) { a.SetTrigger("attack"); }, "Attack"},
      {"a state played", [](Animator& a) { a.Play("Hit"); }, "Idle"},  // Hit leaves after 0.2 s
      {"a rule added", [](Animator& a) { a.transitions.push_back({"Idle", "Sleep", "", "idle", true, -1}); },
       "Sleep"},
      {"nothing", [](Animator&) {}, "Idle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object per case keeps the parameters and added rules of one case from reaching the
    // next.
    GameObject& owner = GameObject::Create(c.name);
    auto& a = owner.AddComponent<Animator>();
    a.transitions = {{"Idle", "Attack", "attack", "", true, -1},
                     {"", "Run", "", "move", true, -1},
                     {"Hit", "Idle", "", "", true, 0.2f}};
    // No rule reads this bool at first. It lets one case restate a value without effect and
    // another add a rule that holds at once.
    a.SetBool("idle", true);
    eng.Frames(5);
    ASSERT_EQ(a.currentState(), "Idle");
    c.change(a);
    eng.Frames(30);  // half a second: past the Hit state's exit time
    EXPECT_EQ(a.currentState(), c.expected);
  }
}

TEST_F(Anim, ParticlesPlayForTheirDurationAndLifetime) {
  auto& p = go.AddComponent<ParticleSystem>();
  p.duration = 1;
  p.startLifetime = 0.5f;
  p.emissionRate = 20;
  p.Play();
  struct Point {
    float at;
    bool playing;
    bool emitting;
  };
  // Emission ends at 1 s and the last particle dies by 1.5 s. At 1.2 s the system therefore still
  // plays without emitting. The times keep clear of both limits, so rounding in the 0.05 s steps
  // cannot change a result.
  const Point table[] = {{0.5f, true, true}, {1.2f, true, false}, {1.6f, false, false}};
  float t = 0;
  for (const Point& row : table) {
    SCOPED_TRACE(row.at);
    while (t < row.at) {
      p.Simulate(0.05f);
      t += 0.05f;
    }
    EXPECT_EQ(p.isPlaying(), row.playing);
    EXPECT_EQ(p.isEmitting(), row.emitting);
  }
  EXPECT_TRUE(p.Particles().empty());
}

TEST_F(Anim, ParticlesStartOnActivationAndFollowSimulationSpeed) {
  // Adding the component to an inactive object lets its fields be set before it starts; activation
  // then plays it without a call to Play.
  go.SetActive(false);
  auto& p = go.AddComponent<ParticleSystem>();
  p.duration = 1;
  p.startLifetime = 0.2f;
  p.simulationSpeed = 2;
  EXPECT_FALSE(p.isPlaying());
  go.SetActive(true);
  EXPECT_TRUE(p.isPlaying());
  // That is 1.4 s of particle time, past the 1 s duration plus the 0.2 s lifetime.
  eng.Frames(42);  // 0.7 s at double speed
  EXPECT_FALSE(p.isPlaying());
  p.loop = true;
  p.Play();
  eng.Frames(120);
  EXPECT_TRUE(p.isPlaying());
  EXPECT_FALSE(p.Particles().empty());
  EXPECT_LE(static_cast<int>(p.Particles().size()), p.maxParticles);
  p.Stop(true);
  EXPECT_FALSE(p.isPlaying());
}

TEST_F(Anim, LineShowsForItsDuration) {
  auto& line = go.AddComponent<LineRenderer>();
  line.duration = 0.5f;
  line.useWorldSpace = false;
  line.SetPositionCount(2);
  line.SetPosition(1, {0, 0, 4});
  line.SetPosition(5, {1, 1, 1});  // logged, ignored
  go.transform().SetPosition({1, 0, 0});
  line.Play();
  auto world = line.WorldPositions();
  ASSERT_EQ(world.size(), 2u);
  // With useWorldSpace off the points are relative to the object: (0, 0, 4) moved by (1, 0, 0)
  // gives (1, 0, 4).
  EXPECT_EQ(world[1], Vec3(1, 0, 4));
  EXPECT_TRUE(line.isPlaying());
  // 36 frames are 0.6 s, just past the line's 0.5 s.
  eng.Frames(36);
  EXPECT_FALSE(line.isPlaying());
}

}  // namespace
