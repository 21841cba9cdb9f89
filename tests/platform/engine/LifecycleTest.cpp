/*
 * Checks when the engine calls a component's hooks, and how destruction, switching off, timers and
 * searches behave around frames. Recorder turns a hook call into a line such as "a.Tick@1", made
 * of the object's name, the hook and the frame count, and Note appends it to the vector behind
 * g_log. The LifecycleTest fixture points g_log at its own log while a test runs; the test builds
 * objects, runs frames through TestEngine and compares the lines in order. The Marker classes
 * serve a test that holds search results against a plain walk of the objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "support/TestContent.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Not owned. It is null whenever no LifecycleTest is running, as in the fixed-step tests, and Note
// then drops the line.
std::vector<std::string>* g_log = nullptr;

// The count is the engine's at the moment of the call, so a hook caused between frames carries the
// number of the frame to come: after Frames(1), SetActive(true) logs "@1".
void Note(const std::string& who, const std::string& what) {
  if (g_log) g_log->push_back(who + "." + what + "@" + std::to_string(Engine::Current().frameCount()));
}

// The three ticking hooks are logged only while logTicks is set, which lets a test keep the log
// down to the rarer ones.
class Recorder : public Component {
 public:
  void OnCreated() override { Note(name(), "OnCreated"); }
  void OnActivated() override { Note(name(), "OnActivated"); }
  void OnDeactivated() override { Note(name(), "OnDeactivated"); }
  void OnFirstFrame() override { Note(name(), "OnFirstFrame"); }
  void Tick() override {
    if (logTicks) Note(name(), "Tick");
    // Comes after the note, so the Tick is logged before the callback changes anything. The check
    // is needed because calling an empty std::function throws.
    if (onTick) onTick(*this);
  }
  void PhysicsTick() override {
    // Counted even with logTicks off, since the fixed-step tests compare this number and do not
    // read the log.
    ++physicsTicks;
    if (logTicks) Note(name(), "PhysicsTick");
  }
  void LateTick() override {
    if (logTicks) Note(name(), "LateTick");
  }
  void OnDestroyed() override { Note(name(), "OnDestroyed"); }
  bool logTicks = true;
  int physicsTicks = 0;
  std::function<void(Recorder&)> onTick;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  // Runs before the members are destroyed, so a hook called while eng is torn down finds no log to
  // write to.
  void TearDown() override { g_log = nullptr; }
  std::vector<std::string> log;
  TestEngine eng;
};

// Two classes of one base, for searches that gather more than one class.
class Marker : public Component {
 public:
  void OnActivated() override {
    if (onSwitch) onSwitch();
  }
  void OnDeactivated() override {
    if (onSwitch) onSwitch();
  }
  // Called on both switches. A test can set it only after AddComponent has returned, so the
  // activation of a component added to an active object passes without a call.
  std::function<void()> onSwitch;
};
class MarkerA : public Marker {};
class MarkerB : public Marker {};

// What the searches must answer: the components of type T met by a depth-first walk of every
// object active in the hierarchy, the scenes first and the kept objects last.
template <class T>
std::vector<T*> WalkFor() {
  std::vector<T*> out;
  Engine::Current().ForEachObject([&](GameObject& go) {
    // The check is on the whole hierarchy, so an active child of an inactive parent is left out
    // too.
    if (!go.activeInHierarchy()) return;
    // One object can hold several matches, taken in the order of its component list. The cast
    // accepts derived classes, so WalkFor<Marker> gathers MarkerA and MarkerB alike.
    for (const auto& c : go.Components())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  });
  return out;
}

template <class T>
bool SearchesAgreeWithTheWalk() {
  // The walk is the reference: the list must equal it in content and order, and the single search
  // must give its first entry, or null when there is none.
  const std::vector<T*> walk = WalkFor<T>();
  return FindObjectsOfType<T>() == walk && FindObjectOfType<T>() == (walk.empty() ? nullptr : walk.front());
}

}  // namespace

ENGINE_REGISTER_COMPONENT(Recorder)

TEST_F(LifecycleTest, OrderOfHooksOverTheFirstFramesAndDestruction) {
  GameObject& go = GameObject::Create("a");
  auto& r = go.AddComponent<Recorder>();
  // Destroys the object from its own Tick in frame 1. It lives on to the end of that frame, so
  // LateTick@1 still comes before OnDeactivated@1 and OnDestroyed@1.
  r.onTick = [](Recorder& self) {
    if (Engine::Current().frameCount() == 1) Destroy(self.gameObject());
  };
  // A frame of 0.02 s holds one physics step, which is why frame 1 expects a single PhysicsTick,
  // ahead of its Tick.
  eng.Frames(2, 0.02f);
  // Frame 0's physics step runs before OnFirstFrame, so a fresh component has none in frame 0.
  std::vector<std::string> expected = {
      "a.OnCreated@0", "a.OnActivated@0", "a.OnFirstFrame@0", "a.Tick@0",          "a.LateTick@0",
      "a.PhysicsTick@1", "a.Tick@1",      "a.LateTick@1",     "a.OnDeactivated@1", "a.OnDestroyed@1",
  };
  EXPECT_EQ(log, expected);
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilActivated) {
  GameObject& parent = GameObject::Create("p");
  // Switched off before the child exists, so the component is added under an inactive parent and
  // gets no hook yet.
  parent.SetActive(false);
  GameObject& child = GameObject::Create("c", &parent.transform());
  child.AddComponent<Recorder>().logTicks = false;
  // Logs nothing but moves the frame count on, so the hooks below carry @1.
  eng.Frames(1);
  EXPECT_TRUE(log.empty());
  parent.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnCreated@1", "c.OnActivated@1"}));
  // Off and on again before a frame has run with the component active: OnFirstFrame is still owed
  // and comes in the next frame.
  parent.SetActive(false);
  EXPECT_EQ(log.back(), "c.OnDeactivated@1");
  parent.SetActive(true);
  eng.Frames(1);
  // Created once, activated twice, first frame once.
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnCreated@1", "c.OnActivated@1", "c.OnDeactivated@1",
                                           "c.OnActivated@1", "c.OnFirstFrame@1"}));
}

// One row: a number of frames, each dt seconds long, and the physics steps they must give
// together.
struct FixedStepCase {
  float dt;
  int frames;
  int expectedSteps;
};
// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const FixedStepCase& c, std::ostream* os) { *os << "dt " << c.dt << " x" << c.frames; }

class FixedStepTest : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedStepTest, PhysicsTicksFollowTheAccumulator) {
  TestEngine eng;
  auto& r = GameObject::Create("p").AddComponent<Recorder>();
  r.logTicks = false;
  eng.Frames(1, 0);  // first frame: started, no time
  // Steps are 0.02 s long and leftover time carries over. Two frames of 0.05 s give 2 steps with
  // 0.01 s left, then 0.06 s gives 3 more, so 5 in all; dropping the remainder would give 4.
  eng.Frames(GetParam().frames, GetParam().dt);
  EXPECT_EQ(r.physicsTicks, GetParam().expectedSteps);
}

// The rows cover an exact step, time saved up over two frames, a frame too short for a step, and
// one second of 60 Hz frames, which holds 50 steps.
INSTANTIATE_TEST_SUITE_P(FrameLengths, FixedStepTest,
                         ::testing::Values(FixedStepCase{0.02f, 1, 1}, FixedStepCase{0.01f, 2, 1},
                                           FixedStepCase{0.01f, 1, 0}, FixedStepCase{0.05f, 1, 2},
                                           FixedStepCase{0.05f, 2, 5}, FixedStepCase{1.0f / 60, 60, 50},
                                           // A long frame is capped at 1/3 s: 16 steps, not 50.
                                           FixedStepCase{1.0f, 1, 16}));

TEST_F(LifecycleTest, TimeScaleZeroStopsFixedStepsAndGameTime) {
  auto& r = GameObject::Create("p").AddComponent<Recorder>();
  r.logTicks = false;
  // An empty frame gets OnFirstFrame out of the way. A component not yet started gets no physics
  // ticks, and the zero expected below would then prove nothing.
  eng.Frames(1, 0);
  eng->SetTimeScale(0);
  eng.Frames(10, 0.02f);
  EXPECT_EQ(r.physicsTicks, 0);
  EXPECT_DOUBLE_EQ(eng->time(), 0.0);
  // Unscaled time goes on: ten frames of 0.02 s. Float lengths do not add up exactly, hence the
  // tolerance.
  EXPECT_NEAR(eng->unscaledTime(), 0.2, 1e-5);
  eng->SetTimeScale(2);
  // 0.02 s at double speed is 0.04 s of game time, so two steps. The time spent at scale 0 is not
  // made up.
  eng.Frames(1, 0.02f);
  EXPECT_EQ(r.physicsTicks, 2);
}

TEST_F(LifecycleTest, HandlesReadNoneAfterDestructionAtFrameEnd) {
  GameObject& go = GameObject::Create("x");
  auto& r = go.AddComponent<Recorder>();
  r.logTicks = false;
  GameObject& child = GameObject::Create("child", &go.transform());
  // Only the parent is passed to Destroy, so the handles to the child and the component show that
  // both go with it.
  Ref<GameObject> hgo(go), hchild(child);
  Ref<Recorder> hr(r);
  Destroy(go);
  EXPECT_TRUE(hgo);  // still there until the frame ends
  EXPECT_TRUE(go.IsDestroyPending());
  eng.Frames(1);
  EXPECT_FALSE(hgo);
  EXPECT_FALSE(hchild);
  EXPECT_FALSE(hr);
  EXPECT_TRUE(hr == nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
  GameObject& go = GameObject::Create("x");
  auto& r = go.AddComponent<Recorder>();
  r.logTicks = false;
  Ref<Recorder> h(r);
  // The component goes at the end of the frame, before the count is raised, so its last line still
  // reads @0.
  Destroy(r);
  eng.Frames(1);
  EXPECT_FALSE(h);
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(log.back(), "x.OnDestroyed@0");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoTicks) {
  auto& r = GameObject::Create("d").AddComponent<Recorder>();
  // The component was activated as it was added, so this logs OnDeactivated at once. Disabled
  // before its first frame, it gets no OnFirstFrame either.
  r.SetEnabled(false);
  eng.Frames(2, 0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"d.OnCreated@0", "d.OnActivated@0", "d.OnDeactivated@0"}));
  EXPECT_FALSE(r.IsActiveAndEnabled());
}

TEST_F(LifecycleTest, DelayedDestroyAndInvoke) {
  GameObject& go = GameObject::Create("x");
  auto& r = go.AddComponent<Recorder>();
  r.logTicks = false;
  int calls = 0, repeats = 0;
  // 0.1 s falls between the sixth frame (0.09375) and the seventh (0.109375), well within the
  // sixteen frames run below.
  r.Invoke("once", 0.1f, [&] { ++calls; });
  // Adds 100, so a call that slipped past the cancelling would show up as 101.
  r.Invoke("cancelled", 0.1f, [&] { calls += 100; });
  r.InvokeRepeating("rep", 0.0f, 0.0625f, [&] { ++repeats; });
  r.CancelInvoke("cancelled");
  EXPECT_TRUE(r.IsInvoking("once"));
  EXPECT_FALSE(r.IsInvoking("cancelled"));
  Ref<GameObject> h(go);
  // Due at 0.5 s: the object must still be there at t = 0.25 and be gone after 32 more frames, at
  // t = 0.75.
  Engine::Destroy(go, 0.5f);
  const float dt = 1.0f / 64;  // exact in binary
  eng.Frames(16, dt);          // t = 0.25
  EXPECT_EQ(calls, 1);
  // Due at 0 (runs next frame), 0.0625, 0.125, 0.1875, 0.25.
  EXPECT_EQ(repeats, 5);
  EXPECT_TRUE(h);
  eng.Frames(32, dt);
  EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
  GameObject& a = GameObject::Create("a");
  a.AddComponent<Recorder>().logTicks = false;
  a.SetActive(false);
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
  // The argument true lets inactive objects in.
  EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
  a.SetActive(true);
  EXPECT_NE(FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::Find("a"), &a);
}

TEST_F(LifecycleTest, AppEventsReachActiveComponents) {
  struct PauseWatch : Component {
    void OnAppPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnAppQuit() override { seen.push_back("quit"); }
    std::vector<std::string> seen;
  };
  auto& w = GameObject::Create("w").AddComponent<PauseWatch>();
  // The events arrive during the call itself. No frame is run, so a component gets them even
  // before its first frame.
  eng->SendAppPause(true);
  eng->SendAppPause(false);
  eng->SendAppQuit();
  EXPECT_EQ(w.seen, (std::vector<std::string>{"pause", "resume", "quit"}));
}

TEST_F(LifecycleTest, DestroyingAChildAndItsParentInOneFrameCallsEachOnDestroyedOnce) {
  // Covers a child destroyed on its own and then again through its parent, and the reverse order.
  for (bool childFirst : {true, false}) {
    // Both rounds share one log and reuse the names, so the first round's lines must go.
    log.clear();
    GameObject& p = GameObject::Create("p");
    p.AddComponent<Recorder>().logTicks = false;
    GameObject& c = GameObject::Create("c", &p.transform());
    c.AddComponent<Recorder>().logTicks = false;
    if (childFirst) {
      Destroy(c);
      Destroy(p);
    } else {
      Destroy(p);
      Destroy(c);
    }
    eng.Frames(1);
    int pDestroyed = 0, cDestroyed = 0;
    for (auto& l : log) {
      // rfind at position 0 tests for a prefix, which leaves the frame number out of the
      // comparison.
      if (l.rfind("p.OnDestroyed", 0) == 0) ++pDestroyed;
      if (l.rfind("c.OnDestroyed", 0) == 0) ++cDestroyed;
    }
    EXPECT_EQ(pDestroyed, 1) << childFirst;
    EXPECT_EQ(cDestroyed, 1) << childFirst;
  }
}

TEST_F(LifecycleTest, SearchesMeetComponentsInTheOrderOfAWalkOfTheScenes) {
  GameObject& r1 = GameObject::Create("r1");
  GameObject& c1 = GameObject::Create("c1", &r1.transform());
  GameObject& g = GameObject::Create("g", &c1.transform());
  GameObject& c2 = GameObject::Create("c2", &r1.transform());
  GameObject& r2 = GameObject::Create("r2");
  int mismatches = 0;
  // Searches made while objects are being switched on or off see what the walk sees then.
  auto watch = [&](Marker& m) -> Marker& {
    // Runs in the middle of a switch, when part of a branch may be on and the rest not yet. A
    // mismatch is only counted here and reported after the step.
    m.onSwitch = [&] { mismatches += !SearchesAgreeWithTheWalk<Marker>(); };
    return m;
  };
  watch(r1.AddComponent<MarkerB>());
  // Sits among the markers, so a search for Component has to give more than one for Marker.
  c1.AddComponent<Recorder>().logTicks = false;
  watch(c1.AddComponent<MarkerA>());
  watch(c1.AddComponent<MarkerB>());
  watch(g.AddComponent<MarkerA>());
  watch(c2.AddComponent<MarkerA>());
  watch(r2.AddComponent<MarkerB>());
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  // The steps build on each other, so their order matters. For example, g is moved under r2 early
  // on, so destroying r2 later takes g with it.
  const std::vector<Step> steps = {
      {"built", [] {}},
      {"a middle object switched off", [&] { c1.SetActive(false); }},
      {"and on again", [&] { c1.SetActive(true); }},
      {"siblings reordered", [&] { c2.transform().SetAsFirstSibling(); }},
      {"moved under another root", [&] { g.transform().SetParent(&r2.transform()); }},
      {"moved under an inactive parent", [&] { c2.SetActive(false); c1.transform().SetParent(&c2.transform()); }},
      {"parent on again", [&] { c2.SetActive(true); }},
      {"added to an active object", [&] { watch(r2.AddComponent<MarkerA>()); }},
      {"added to an inactive one", [&] { r2.SetActive(false); watch(r2.AddComponent<MarkerA>()); }},
      {"its object on again", [&] { r2.SetActive(true); }},
      {"a component destroyed", [&] { Destroy(*c1.GetComponent<MarkerA>()); eng.Frames(1); }},
      {"a root kept across scenes", [&] { r1.KeepAcrossScenes(); watch(GameObject::Create("r3").AddComponent<MarkerB>()); }},
      {"an object destroyed", [&] { Destroy(r2); eng.Frames(1); }},
      {"everything destroyed", [&] { Destroy(r1); Destroy(*GameObject::Find("r3")); eng.Frames(1); }},
  };
  // Each state is searched by the base class, by both derived classes and by Component, which
  // gathers the Recorder as well.
  for (const Step& step : steps) {
    step.act();
    EXPECT_TRUE(SearchesAgreeWithTheWalk<Marker>()) << step.what;
    EXPECT_TRUE(SearchesAgreeWithTheWalk<MarkerA>()) << step.what;
    EXPECT_TRUE(SearchesAgreeWithTheWalk<MarkerB>()) << step.what;
    EXPECT_TRUE(SearchesAgreeWithTheWalk<Component>()) << step.what;
    EXPECT_EQ(mismatches, 0) << step.what;
  }
  // The walk and the searches could also agree on leftovers, so this checks that no active marker
  // remains.
  EXPECT_TRUE(FindObjectsOfType<Marker>().empty());
}

namespace {
// Ticks and ticks late, but leaves the physics step alone.
class FrameCounter : public Component {
 public:
  void Tick() override { ++ticks; }
  void LateTick() override { ++lateTicks; }
  int ticks = 0, lateTicks = 0;
};
}  // namespace

// Components whose class leaves a per-frame hook empty stop being called for it; the ones that
// do tick must keep every tick through switches off and on and the active list's compaction,
// which moves them to other slots.
TEST_F(LifecycleTest, ComponentsThatTickKeepTheirTicksBesideOnesThatTickNothing) {
  std::vector<GameObject*> objects;
  std::vector<FrameCounter*> counters;
  for (int i = 0; i < 6; ++i) {
    GameObject& go = GameObject::Create("o" + std::to_string(i));
    objects.push_back(&go);
    // Even objects hold two components and odd ones one: 3 * 2 + 3 = 9 slots in the active list.
    if (i % 2 == 0) {
      go.AddComponent<Marker>();  // ticks nothing
      counters.push_back(&go.AddComponent<FrameCounter>());
    } else {
      go.AddComponent<Marker>();
    }
  }
  eng.Frames(1, 0.02f);
  // Three holes in nine slots: the later slots move down when the list is compacted at the end
  // of the first of these frames.
  for (int i : {1, 3, 5}) objects[i]->SetActive(false);
  eng.Frames(2, 0.02f);
  objects[0]->SetActive(false);
  objects[0]->SetActive(true);  // back at the end of the list, between two frames; a hole stays
  eng.Frames(3, 0.02f);
  // Expected are 1 + 2 + 3 = 6 frames. The first counter was off only between two frames, so it
  // misses none.
  for (size_t i = 0; i < counters.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(counters[i]->ticks, 6);
    EXPECT_EQ(counters[i]->lateTicks, 6);
  }
}
