// The engine: owns the scenes and their objects, the clock, the routines and delayed calls, and
// runs one frame at a time. There is one current engine per process (tests make a fresh one).
//
// One frame, Engine::Step(realDelta):
//   1. Input: every system's BeginFrame().
//   2. Clock: unscaled delta = min(realDelta, max delta); delta = unscaled * time scale.
//      The delta is added to the fixed-step accumulator.
//   3. Fixed steps, 0.02 s each, while the accumulator holds one: every system's
//      BeforeFixedStep, PhysicsTick of every active component, then every system's FixedStep
//      (the physics step and its contact events), then routines waiting for the next physics
//      step. No fixed step runs at time scale 0. Then, whether or not a step ran, every
//      system's AfterFixedSteps: what the steps moved is shown between its last two poses
//      (see fixedStepFraction), so it moves smoothly at any frame rate.
//   4. OnFirstFrame of components that became active since the last frame (also of components
//      activated by another component's OnFirstFrame).
//   5. Tick of every active, started component.
//   6. Routines whose wait is over, then delayed calls that are due, then delayed destroys, then
//      every system's AfterRoutines (tweens).
//   7. LateTick of every active, started component.
//   8. Drawing: every system's Draw().
//   9. End of frame: routines waiting for the end of the frame; queued destruction
//      (OnDeactivated, then OnDestroyed, then the memory is freed); scenes that LoadScene was
//      asked for during the frame replace the loaded ones, then asynchronous loads advance and,
//      when allowed, activate; every system's EndFrame (the preference store's commit). The
//      frame counter then advances.
// Work done between two frames (start-up code, tests) counts as done just before the next one.
// OnCreated and OnActivated run at once inside the call that creates or activates an object:
// OnCreated the first time the object is active in the hierarchy, OnActivated each time the
// component becomes active and enabled. A wait that a routine starts in a frame is never over
// before the next frame (end-of-frame waits excepted), so a 0 s wait resumes in the next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

namespace engine {

// The components of one concrete class that sit on objects active in the hierarchy, in no
// particular order. The engine keeps one per class so that the scene-wide searches ask a few
// lists instead of walking every object (most searches look for one manager, or for none).
struct ComponentCensus {
  const std::type_info* type = nullptr;
  std::vector<Component*> live;
};

// A module that takes part in the frame: input, physics, tweens, drawing, storage.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void BeginFrame() {}
  virtual void BeforeFixedStep() {}
  virtual void FixedStep(float dt) {}
  virtual void AfterFixedSteps() {}
  virtual void AfterRoutines() {}
  virtual void Draw() {}
  virtual void EndFrame() {}
  virtual void OnAppPause(bool paused) {}
  virtual void OnAppQuit() {}
  // Called before the objects of an unloaded scene are destroyed, and when a single object is.
  virtual void OnObjectDestroyed(GameObject& go) {}
  // Lower runs first within each phase.
  virtual int Order() const { return 0; }
};

struct EngineConfig {
  std::string contentRoot;  // empty: the content folder of the source tree
  std::string dataDir;      // where the player's data lives
  uint32_t seed = 0;        // 0: seeded from the clock
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // Runs one frame with this much real time since the last one (see the order above).
  void Step(float realDelta);
  // Runs `frames` frames of `dt` seconds each.
  void RunFrames(int frames, float dt = 1.0f / 60.0f);

  // ---- clock ----
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  // How far the clock has gone from the last fixed step towards the next one, 0..1.
  float fixedStepFraction() const;
  void SetFixedDeltaTime(float dt) { fixedDeltaTime_ = dt > 0.001f ? dt : 0.001f; }
  float maximumDeltaTime() const { return maxDeltaTime_; }
  void SetMaximumDeltaTime(float dt) { maxDeltaTime_ = dt; }
  int64_t frameCount() const { return frameCount_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  bool vSync() const { return vSync_; }
  void SetVSync(bool on) { vSync_ = on; }

  // ---- application ----
  const std::string& contentRoot() const { return contentRoot_; }
  const std::string& dataDir() const { return dataDir_; }
  void RequestQuit() { quitRequested_ = true; }
  // True while the engine tears its objects down; singletons then make no new objects.
  bool isShuttingDown() const { return shuttingDown_; }
  bool quitRequested() const { return quitRequested_; }
  void SendAppPause(bool paused);
  void SendAppFocus(bool focused);
  void SendAppQuit();
  std::mt19937& rng() { return rng_; }

  // ---- objects ----
  static void Destroy(GameObject& go);
  static void Destroy(Component& c);
  static void Destroy(GameObject& go, float delaySeconds);
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // Visits every object of the loaded scenes (kept objects included), depth first.
  void ForEachObject(const std::function<void(GameObject&)>& fn) const;
  // The same walk, until `visit` returns true (then true); with activeOnly it may leave out
  // objects inactive in the hierarchy.
  template <class F>
  bool VisitObjects(F&& visit, bool activeOnly) const;
  Scene& activeScene() const { return *activeScene_; }
  Scene& keptScene() const { return *keptScene_; }
  const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }
  size_t activeComponentCount() const { return active_.size() - activeHoles_; }

  // ---- systems ----
  void AddSystem(std::unique_ptr<EngineSystem> system);
  // Asked for per body and per velocity in every step: a slot per system class remembers the
  // answer of the map, until a system is added.
  template <class T>
  T* GetSystem() const {
    static const size_t slot = NextSystemSlot();
    if (slot < systemSlots_.size() && systemSlots_[slot].known) return static_cast<T*>(systemSlots_[slot].system);
    return static_cast<T*>(LookUpSystem(typeid(T), slot));
  }
  template <class T>
  T& GetOrAddSystem() {
    if (T* s = GetSystem<T>()) return *s;
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    systemsByType_[typeid(T)] = owned.get();
    AddSystem(std::move(owned));
    return ref;
  }

  // ---- routines (used through Component) ----
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(Component& owner, RoutineHandle h);
  void StopAllRoutines(Component& owner);
  void AddInvoke(Component& owner, const std::string& name, float delay, float rate, std::function<void()> fn);
  void CancelInvoke(Component& owner, const std::string* name);
  bool IsInvoking(const Component& owner, const std::string& name) const;
  // State that routine waits read when they are set.
  int64_t waitSerial() const { return waitSerial_; }
  // The frame a wait set now belongs to: code that runs between two frames (start-up, tests)
  // belongs to the frame before the next one, so its waits can end in the next frame.
  int64_t waitFrame() const { return inStep_ ? frameCount_ : frameCount_ - 1; }

 private:
  enum HookBit : std::uint8_t { kTickHook = 1, kPhysicsTickHook = 2, kLateTickHook = 4, kAllHooks = 7 };
  static void NoteIdleHook(Component& c, HookBit hook);
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class SceneManager;
  friend class SceneBuilder;
  friend struct Routine::promise_type;

  struct RoutineEntry {
    uint64_t id = 0;
    Component* owner = nullptr;
    std::vector<Routine::Handle> stack;
    bool dead = false;
    bool running = false;
  };
  struct InvokeEntry {
    Component* owner = nullptr;
    std::string name;
    double due = 0;
    float rate = 0;
    int64_t setFrame = 0;
    std::function<void()> fn;
    bool dead = false;
  };
  struct DelayedDestroy {
    double due;
    Ref<GameObject> target;
  };

  // Hierarchy and lifecycle.
  void AddRoot(Scene& scene, std::unique_ptr<GameObject> go);
  std::unique_ptr<GameObject> DetachObject(GameObject& go);
  void Propagate(GameObject& go, bool nowActive);
  template <class F>
  static bool VisitTree(GameObject& go, F& visit, bool activeOnly);
  void AwakeComponent(Component& c);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void QueueDestroy(Object& o);
  void DestroyNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void CallOnDestroyed(GameObject& go);
  void ProcessDestroyQueue();
  void CompactActive();

  // Routines.
  void ResumeEntry(RoutineEntry& e);
  void KillEntry(RoutineEntry& e);
  void RunDueRoutines(WaitKind phase);
  void RunDueInvokes();
  void CompactRoutines();

  // The census: a component is counted from the moment its object is active in the hierarchy
  // (or it joins an active object) until the object is switched off or the component goes.
  void CountIn(Component& c);
  static void CountOut(Component& c);
  // The census lists whose class is a T (lists still empty when first asked are decided later).
  template <class T>
  const std::vector<ComponentCensus*>& CensusOf() const;
  // Sorts components into the order a depth-first walk of the scenes meets them.
  void SortInWalkOrder(std::vector<Component*>& components) const;
  Component* FirstInWalkOrder(const std::vector<ComponentCensus*>& lists) const;

  void FixedStep();
  void ActivateScene(const std::string& name, std::vector<std::unique_ptr<GameObject>> roots);

  static Engine* current_;

  std::string contentRoot_;
  std::string dataDir_;
  std::mt19937 rng_;

  double time_ = 0, unscaledTime_ = 0;
  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  float fixedDeltaTime_ = 0.02f;
  float maxDeltaTime_ = 1.0f / 3.0f;
  double accumulator_ = 0;
  bool inFixedStep_ = false;
  bool inStep_ = false;
  int64_t frameCount_ = 0;
  int64_t waitSerial_ = 1;
  int targetFrameRate_ = 60;
  bool vSync_ = true;
  bool quitRequested_ = false;

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> keptScene_;
  Scene* activeScene_ = nullptr;

  int propagating_ = 0;  // depth of Propagate calls under way
  std::vector<Component*> active_;
  // Beside each slot of `active_`: the per-frame hooks worth calling (all, until the component's
  // class turns out to leave one empty). Read first, so components that tick nothing are not
  // touched in the phase loops.
  std::vector<std::uint8_t> activeHooks_;
  size_t activeHoles_ = 0;
  std::vector<Component*> pendingStart_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<DelayedDestroy> delayedDestroys_;

  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  uint64_t nextRoutineId_ = 1;
  std::vector<std::unique_ptr<InvokeEntry>> invokes_;

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::map<std::type_index, EngineSystem*> systemsByType_;
  struct SystemSlot {
    bool known = false;
    EngineSystem* system = nullptr;
  };
  mutable std::vector<SystemSlot> systemSlots_;  // by NextSystemSlot() of each class asked for
  // SortInWalkOrder's buffers, kept between calls: scripts look objects up every frame.
  struct WalkOrderScratch {
    std::vector<uint32_t> keys, key;
    std::vector<std::pair<size_t, size_t>> spans;
    std::vector<size_t> order;
    std::vector<Component*> sorted;
  };
  mutable WalkOrderScratch walkOrder_;
  static size_t NextSystemSlot();
  EngineSystem* LookUpSystem(const std::type_info& type, size_t slot) const;
  bool shuttingDown_ = false;

  uint64_t serial_ = 0;  // tells this engine's census from an earlier one's at the same address
  std::vector<std::unique_ptr<ComponentCensus>> census_;
  std::unordered_map<const std::type_info*, ComponentCensus*> censusByType_;
  uint64_t censusRefills_ = 0;  // how often a census list went from empty to filled

 public:
  // Scene loading state lives with SceneManager.
  struct LoadState;
  std::unique_ptr<LoadState> loads_;
};

template <class F>
bool Engine::VisitTree(GameObject& go, F& visit, bool activeOnly) {
  if (activeOnly && !go.activeInHierarchy_) return false;
  if (visit(go)) return true;
  for (size_t i = 0; i < go.children_.size(); ++i)
    if (VisitTree(*go.children_[i], visit, activeOnly)) return true;
  return false;
}

template <class F>
bool Engine::VisitObjects(F&& visit, bool activeOnly) const {
  // Below an inactive object everything is inactive, except while an object is being switched
  // off: its hooks run before its children are, so the searches made then see them all.
  activeOnly = activeOnly && propagating_ == 0;
  for (const auto& s : scenes_)
    for (size_t i = 0; i < s->roots_.size(); ++i)
      if (VisitTree(*s->roots_[i], visit, activeOnly)) return true;
  for (size_t i = 0; i < keptScene_->roots_.size(); ++i)
    if (VisitTree(*keptScene_->roots_[i], visit, activeOnly)) return true;
  return false;
}

template <class T>
const std::vector<ComponentCensus*>& Engine::CensusOf() const {
  // Whether a class is a T is decided from one of its components, so a list that is empty when
  // first looked at waits until it fills again.
  struct Decided {
    uint64_t engine = 0;
    size_t seen = 0;
    uint64_t refills = 0;
    std::vector<ComponentCensus*> matches, undecided;
  };
  thread_local Decided d;
  if (d.engine != serial_) {
    d = Decided();
    d.engine = serial_;
  }
  auto decide = [&](ComponentCensus* list) {
    if (list->live.empty()) return false;
    if (ComponentAs<T>(list->live.front())) d.matches.push_back(list);
    return true;
  };
  if (d.refills != censusRefills_) {
    d.refills = censusRefills_;
    std::erase_if(d.undecided, decide);
  }
  for (; d.seen < census_.size(); ++d.seen)
    if (!decide(census_[d.seen].get())) d.undecided.push_back(census_[d.seen].get());
  return d.matches;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive) {
    std::vector<Component*> found;
    for (const ComponentCensus* list : CensusOf<T>()) found.insert(found.end(), list->live.begin(), list->live.end());
    SortInWalkOrder(found);
    out.reserve(found.size());
    for (Component* c : found) out.push_back(ComponentAs<T>(c));
    return out;
  }
  VisitObjects(
      [&](GameObject& go) {
        for (const auto& c : go.Components())
          if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        return false;
      },
      false);
  return out;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  if (!includeInactive) {
    Component* first = FirstInWalkOrder(CensusOf<T>());
    return first ? ComponentAs<T>(first) : nullptr;
  }
  T* found = nullptr;
  VisitObjects(
      [&](GameObject& go) {
        for (const auto& c : go.Components())
          if ((found = ComponentAs<T>(c.get()))) return true;
        return false;
      },
      false);
  return found;
}

// The clock, as game code reads it.
namespace Time {
inline float deltaTime() { return Engine::Current().deltaTime(); }
inline float unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
inline float time() { return static_cast<float>(Engine::Current().time()); }
inline float unscaledTime() { return static_cast<float>(Engine::Current().unscaledTime()); }
inline float timeScale() { return Engine::Current().timeScale(); }
inline void SetTimeScale(float s) { Engine::Current().SetTimeScale(s); }
inline float fixedDeltaTime() { return Engine::Current().fixedDeltaTime(); }
inline int64_t frameCount() { return Engine::Current().frameCount(); }
}  // namespace Time

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectsOfType<T>(includeInactive);
}
inline void Destroy(GameObject& go) { Engine::Destroy(go); }
inline void Destroy(Component& c) { Engine::Destroy(c); }

}  // namespace engine
