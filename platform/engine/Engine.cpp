/*
 * Drives the game frame by frame and owns what a frame works on: scenes, active components,
 * systems, routines, delayed calls and the destroy queues. Step runs the phases in a fixed order,
 * and objects enter or leave them through Propagate, which activates or deactivates a whole
 * subtree. Hooks may change these lists while they are being walked, so the loops go by index,
 * removed items become null slots or dead entries, and compaction waits for the end of the frame.
 * Destroy likewise only queues; the hooks and the freeing come late in Step, while DestroyNow does
 * both at once.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/engine/Log.h"
#include "platform/engine/SceneLoadState.h"
#include "platform/engine/SceneManager.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineConfig config) {
  static uint64_t engines = 0;
  // Numbers engines from 1 within the process, so two engines never share a serial even if one
  // reuses the other's memory.
  serial_ = ++engines;
  contentRoot_ = config.contentRoot.empty() ? std::string(GAME_CONTENT_DIR) : config.contentRoot;
  dataDir_ = config.dataDir;
  if (dataDir_.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    dataDir_ = xdg && *xdg ? std::string(xdg) + "/room-raid"
                           : std::string(home && *home ? home : ".") + "/.local/share/room-raid";
  }
  uint32_t seed = config.seed;
  // A seed of zero asks for one from the clock; any other value makes the random sequence
  // repeatable.
  if (seed == 0) seed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  rng_.seed(seed);
  keptScene_ = std::make_unique<Scene>("DontDestroyOnLoad");
  scenes_.push_back(std::make_unique<Scene>("Untitled"));
  activeScene_ = scenes_.back().get();
  loads_ = SceneManager::CreateLoadState();
  if (current_) Log::Warning("Engine: a second engine replaces the current one");
  current_ = this;
}

// DestroyNow unlinks the root it is given, so taking the last one until the list is empty also
// catches roots that a handler adds to that scene meanwhile.
Engine::~Engine() {
  shuttingDown_ = true;
  // Objects go first, while the systems they may call still exist.
  auto destroyScene = [this](Scene& s) {
    while (!s.roots_.empty()) DestroyNow(*s.roots_.back());
  };
  for (auto& s : scenes_) destroyScene(*s);
  destroyScene(*keptScene_);
  SceneManager::DestroyLoadState(*this);
  // Killing an entry destroys its coroutine frames and with them their locals, so this comes
  // before the systems go.
  for (auto& e : routines_) KillEntry(*e);
  routines_.clear();
  invokes_.clear();
  systems_.clear();
  // A newer engine may have taken over as current; it must stay so when this one goes.
  if (current_ == this) current_ = nullptr;
}

Engine& Engine::Current() {
  if (!current_) {
    Log::Error("Engine::Current() with no engine: create an engine::Engine first");
    std::abort();
  }
  return *current_;
}

bool Engine::HasCurrent() { return current_ != nullptr; }

namespace {
// A system's callback may add another system (a service made on first use), which reallocates
// the list: walk a copy of the pointers; a system added meanwhile joins from the next phase.
template <class F>
void EachSystem(const std::vector<std::unique_ptr<engine::EngineSystem>>& systems, F f) {
  // On the stack for the usual handful of systems: this runs several times per frame and step.
  constexpr std::size_t kInline = 32;
  engine::EngineSystem* inlined[kInline];
  std::vector<engine::EngineSystem*> spilled;
  engine::EngineSystem** snapshot = inlined;
  const std::size_t n = systems.size();
  if (n > kInline) {
    spilled.resize(n);
    snapshot = spilled.data();
  }
  for (std::size_t i = 0; i < n; ++i) snapshot[i] = systems[i].get();
  for (std::size_t i = 0; i < n; ++i) f(*snapshot[i]);
}
}  // namespace

// ---------------------------------------------------------------- frame

void Engine::Step(float realDelta) {
  if (realDelta < 0) realDelta = 0;
  inStep_ = true;
  EachSystem(systems_, [&](EngineSystem& s) { s.BeginFrame(); });

  // A long hitch is cut to maxDeltaTime_, so the game falls behind real time instead of running a
  // burst of physics steps. Unscaled time is cut in the same way.
  unscaledDeltaTime_ = std::min(realDelta, maxDeltaTime_);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  accumulator_ += deltaTime_;

  // Tolerance keeps 0.02 s frames from skipping a step through rounding.
  while (accumulator_ + 1e-7 >= fixedDeltaTime_ && timeScale_ > 0) {
    // With a step of 0.02, a frame of 0.05 runs two steps and leaves 0.01 for the next frame. The
    // time scale is tested again before another step, so a step that sets it to zero stops the
    // rest.
    accumulator_ -= fixedDeltaTime_;
    FixedStep();
  }
  // The tolerance can take the remainder slightly below zero.
  if (accumulator_ < 0) accumulator_ = 0;
  EachSystem(systems_, [&](EngineSystem& s) { s.AfterFixedSteps(); });

  // First frames: the list may grow while it is walked.
  ++waitSerial_;
  // The size is read again on each turn, so a component activated by another's OnFirstFrame still
  // gets its own in this pass. Null entries belong to components destroyed while waiting.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c) continue;
    c->pendingStart_ = false;
    // A component disabled before its first frame drops out here; ActivateComponent queues it
    // again when it comes back.
    if (c->activated_ && !c->started_ && !c->destroyPending_) {
      c->started_ = true;
      c->OnFirstFrame();
    }
  }
  pendingStart_.clear();

  // The count is taken once, so components activated by a Tick wait for the next frame. The hook
  // byte is tested first, which skips idle components without touching their memory.
  for (size_t i = 0, n = active_.size(); i < n; ++i) {
    if (!(activeHooks_[i] & kTickHook)) continue;
    Component* c = active_[i];
    if (c && c->started_) c->Tick();
  }

  ++waitSerial_;
  // This phase also serves the timed waits and the conditions, not just NextFrame.
  RunDueRoutines(WaitKind::NextFrame);
  RunDueInvokes();
  // Due times are in game time, so a delayed destroy stands still while the time scale is zero. If
  // the object is already gone, the handle gives none and the entry is simply dropped.
  for (size_t i = 0; i < delayedDestroys_.size();) {
    if (delayedDestroys_[i].due <= time_) {
      if (GameObject* go = delayedDestroys_[i].target.Get()) QueueDestroy(*go);
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  EachSystem(systems_, [&](EngineSystem& s) { s.AfterRoutines(); });

  for (size_t i = 0, n = active_.size(); i < n; ++i) {
    if (!(activeHooks_[i] & kLateTickHook)) continue;
    Component* c = active_[i];
    if (c && c->started_) c->LateTick();
  }

  EachSystem(systems_, [&](EngineSystem& s) { s.Draw(); });

  ++waitSerial_;
  RunDueRoutines(WaitKind::EndOfFrame);
  // Run before the scene work, so that it does not meet objects already due to go, and again after
  // it for whatever was queued meanwhile.
  ProcessDestroyQueue();
  SceneManager::Advance(*this);
  ProcessDestroyQueue();
  EachSystem(systems_, [&](EngineSystem& s) { s.EndFrame(); });
  // Compaction moves slots and frees entries, so it has to wait until the phase loops above are
  // done.
  CompactActive();
  CompactRoutines();
  ++frameCount_;
  inStep_ = false;
}

void Engine::RunFrames(int frames, float dt) {
  // A quit request lets the current frame finish and stops before the next.
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

float Engine::fixedStepFraction() const {
  // The share of the next physics step already built up: 0.005 s left with a step of 0.02 s gives
  // 0.25.
  const double f = accumulator_ / fixedDeltaTime_;
  return f <= 0 ? 0.0f : f >= 1 ? 1.0f : static_cast<float>(f);
}

void Engine::FixedStep() {
  inFixedStep_ = true;
  EachSystem(systems_, [&](EngineSystem& s) { s.BeforeFixedStep(); });
  for (size_t i = 0, n = active_.size(); i < n; ++i) {
    if (!(activeHooks_[i] & kPhysicsTickHook)) continue;
    Component* c = active_[i];
    if (c && c->started_) c->PhysicsTick();
  }
  EachSystem(systems_, [&](EngineSystem& s) { s.FixedStep(fixedDeltaTime_); });
  // Raised after the physics ticks, so a routine that began waiting in one of them resumes in this
  // same step. A routine that waits again while being resumed below records the new serial and is
  // held until the next step.
  ++waitSerial_;
  RunDueRoutines(WaitKind::PhysicsStep);
  inFixedStep_ = false;
}

void Engine::SendAppPause(bool paused) {
  ForEachObject([&](GameObject& go) {
    // Indexed with a fresh size because a handler may add components to the object.
    for (size_t i = 0; i < go.components_.size(); ++i)
      if (go.components_[i]->activated_) go.components_[i]->OnAppPause(paused);
  });
  EachSystem(systems_, [&](EngineSystem& s) { s.OnAppPause(paused); });
}

void Engine::SendAppFocus(bool focused) {
  ForEachObject([&](GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i)
      if (go.components_[i]->activated_) go.components_[i]->OnAppFocus(focused);
  });
}

void Engine::SendAppQuit() {
  ForEachObject([&](GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i)
      if (go.components_[i]->activated_) go.components_[i]->OnAppQuit();
  });
  EachSystem(systems_, [&](EngineSystem& s) { s.OnAppQuit(); });
}

size_t Engine::NextSystemSlot() {
  // Slots are numbered once for the process, not per engine, which is why an engine's slot table
  // grows to fit on lookup.
  static size_t next = 0;
  return next++;
}

EngineSystem* Engine::LookUpSystem(const std::type_info& type, size_t slot) const {
  auto it = systemsByType_.find(type);
  EngineSystem* found = it == systemsByType_.end() ? nullptr : it->second;
  if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1);
  // A miss is cached too, marked as looked up with a null result. AddSystem clears the table, or a
  // system added later would stay hidden behind that miss.
  systemSlots_[slot] = {true, found};
  return found;
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
  EngineSystem* raw = system.get();
  // Keyed by the dynamic type: a second system of the same type takes over the lookup, while both
  // stay in the list and get their calls.
  systemsByType_[typeid(*raw)] = raw;
  systemSlots_.clear();
  systems_.push_back(std::move(system));
  // Stable, so systems of equal Order keep the order in which they were added. Only the owning
  // pointers move; the raw ones in the map remain valid.
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

// ---------------------------------------------------------------- hierarchy

void Engine::ForEachObject(const std::function<void(GameObject&)>& fn) const {
  VisitObjects(
      [&](GameObject& go) {
        fn(go);
        return false;
      },
      false);
}

void Engine::AddRoot(Scene& scene, std::unique_ptr<GameObject> go) {
  go->parent_ = nullptr;
  go->scene_ = &scene;
  scene.roots_.push_back(std::move(go));
}

// Hands ownership to the caller: dropping the result deletes the object and its subtree. Gives
// null if the object is in no list. The remaining siblings keep their order.
std::unique_ptr<GameObject> Engine::DetachObject(GameObject& go) {
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (go.parent_) list = &go.parent_->children_;
  else if (go.scene_) list = &go.scene_->roots_;
  if (!list) return nullptr;
  for (size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i].get() == &go) {
      // Moved out before the erase, which would otherwise delete the object.
      auto owned = std::move((*list)[i]);
      list->erase(list->begin() + static_cast<long>(i));
      go.parent_ = nullptr;
      go.scene_ = nullptr;
      return owned;
    }
  }
  return nullptr;
}

// Brings an object and its subtree in line with a new active state. The test at the top ends the
// call when nothing changes, which also stops a hook from repeating work that is already under
// way.
void Engine::Propagate(GameObject& go, bool nowActive) {
  if (go.activeInHierarchy_ == nowActive) return;
  // Counts nested calls; the destructor takes the count back on the early return too.
  struct Depth {
    int& n;
    explicit Depth(int& d) : n(++d) {}
    ~Depth() { --n; }
  } depth(propagating_);
  go.activeInHierarchy_ = nowActive;
  // Counting is finished before the first hook runs, so a hook that searches by type already finds
  // this object's other components, or no longer finds them when going inactive.
  for (size_t i = 0; i < go.components_.size(); ++i) {
    if (nowActive) CountIn(*go.components_[i]);
    else CountOut(*go.components_[i]);
  }
  if (nowActive) {
    for (size_t i = 0; i < go.components_.size(); ++i) {
      Component& c = *go.components_[i];
      AwakeComponent(c);
      // The nested call has already deactivated this object and its children, so going on would
      // activate components of an inactive object.
      if (!go.activeInHierarchy_) return;  // a hook deactivated the object again
      // OnCreated runs for a disabled component as well; OnActivated waits until it is enabled.
      if (c.enabled_ && !c.destroyPending_) ActivateComponent(c);
    }
  } else {
    for (size_t i = 0; i < go.components_.size(); ++i) {
      Component& c = *go.components_[i];
      DeactivateComponent(c);
      if (c.routineCount_ > 0) StopAllRoutines(c);
    }
  }
  for (size_t i = 0; i < go.children_.size(); ++i) {
    GameObject& ch = *go.children_[i];
    // Reads the object's present state rather than nowActive, since a hook may have changed it. A
    // child whose own flag is off stays inactive under an active parent.
    Propagate(ch, go.activeInHierarchy_ && ch.activeSelf_);
  }
}

// Files the component under its exact dynamic type, not its base classes. Its list and index are
// kept on the component so that CountOut needs no search.
void Engine::CountIn(Component& c) {
  if (c.census_) return;
  const std::type_info* type = &typeid(c);
  ComponentCensus*& list = censusByType_[type];
  if (!list) {
    census_.push_back(std::make_unique<ComponentCensus>());
    list = census_.back().get();
    list->type = type;
  }
  if (list->live.empty()) ++censusRefills_;
  c.census_ = list;
  c.censusIndex_ = static_cast<int>(list->live.size());
  list->live.push_back(&c);
}

void Engine::CountOut(Component& c) {
  ComponentCensus* list = c.census_;
  if (!list) return;
  // The last entry fills the gap, so removal takes constant time: taking A out of A, B, C leaves
  // C, B. The lists are therefore in no useful order, and SortInWalkOrder restores it where it
  // matters.
  Component* last = list->live.back();
  list->live[c.censusIndex_] = last;
  last->censusIndex_ = c.censusIndex_;
  list->live.pop_back();
  c.census_ = nullptr;
  c.censusIndex_ = -1;
}

// Sorts by comparing keys number by number. The second component on the first child of the third
// root in scene 0 gets 0, 3, 1, 0, 1. A component on that root itself has 0, 3, 0 and its place,
// so it comes first.
void Engine::SortInWalkOrder(std::vector<Component*>& components) const {
  if (components.size() < 2) return;
  // A component's place in the walk: its scene, each object's place among its siblings from the
  // root down (shifted by one), then 0 and its place on its object, so that an object's own
  // components come before its children's.
  auto placeIn = [](const auto& list, const void* item) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].get() == item) return static_cast<uint32_t>(i);
    return static_cast<uint32_t>(list.size());
  };
  // Every key in one buffer, root end first, with its start and length per component.
  std::vector<uint32_t>& keys = walkOrder_.keys;
  std::vector<std::pair<size_t, size_t>>& spans = walkOrder_.spans;
  std::vector<uint32_t>& key = walkOrder_.key;
  keys.clear();
  spans.clear();
  for (Component* c : components) {
    // Parent links lead upwards, so the key is gathered from the component to the scene and
    // reversed when it is copied into the shared buffer.
    key.clear();
    const GameObject& owner = *c->owner_;
    key.push_back(placeIn(owner.components_, c));
    key.push_back(0);
    const GameObject* go = &owner;
    for (; go->parent_; go = go->parent_) key.push_back(placeIn(go->parent_->children_, go) + 1);
    // Ordinary scenes count by their place, the kept scene comes after them and objects without a
    // scene last: with two scenes these are 0 and 1, then 2, then 3.
    uint32_t scene = static_cast<uint32_t>(scenes_.size()) + 1;
    if (go->scene_ == keptScene_.get()) scene = static_cast<uint32_t>(scenes_.size());
    for (size_t i = 0; i < scenes_.size(); ++i)
      if (scenes_[i].get() == go->scene_) scene = static_cast<uint32_t>(i);
    key.push_back(go->scene_ ? placeIn(go->scene_->roots_, go) + 1 : 0);
    key.push_back(scene);
    spans.emplace_back(keys.size(), key.size());
    keys.insert(keys.end(), key.rbegin(), key.rend());
  }
  std::vector<size_t>& order = walkOrder_.order;
  order.resize(components.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indices, so keys of different lengths can stay where they are in the buffer.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const uint32_t* ka = keys.data() + spans[a].first;
    const uint32_t* kb = keys.data() + spans[b].first;
    return std::lexicographical_compare(ka, ka + spans[a].second, kb, kb + spans[b].second);
  });
  std::vector<Component*>& sorted = walkOrder_.sorted;
  sorted.resize(components.size());
  for (size_t i = 0; i < order.size(); ++i) sorted[i] = components[order[i]];
  // The caller gets the sorted list, and its old storage stays behind as a buffer for the next
  // call.
  components.swap(sorted);
}

Component* Engine::FirstInWalkOrder(const std::vector<ComponentCensus*>& lists) const {
  Component* only = nullptr;
  size_t count = 0;
  for (const ComponentCensus* list : lists) {
    count += list->live.size();
    if (!list->live.empty()) only = list->live.front();
  }
  // With one candidate there is nothing to sort, and with none the result is null.
  if (count < 2) return only;
  std::vector<Component*> all;
  all.reserve(count);
  for (const ComponentCensus* list : lists) all.insert(all.end(), list->live.begin(), list->live.end());
  SortInWalkOrder(all);
  return all.front();
}

void Engine::AwakeComponent(Component& c) {
  if (c.created_) return;
  // Set before the hook, so that activation triggered from inside OnCreated does not run it a
  // second time.
  c.created_ = true;
  c.OnCreated();
}

// State, slot and first-frame entry are in place before OnActivated runs, so a hook that disables
// its own component finds a slot to clear.
void Engine::ActivateComponent(Component& c) {
  if (c.activated_) return;
  c.activated_ = true;
  c.activeIndex_ = static_cast<int>(active_.size());
  active_.push_back(&c);
  // Hooks already known to be idle stay off when the component gets a new slot.
  activeHooks_.push_back(static_cast<std::uint8_t>(kAllHooks & ~c.idleHooks_));
  // The flag keeps a component that is switched off and on before its first frame from being
  // queued twice.
  if (!c.started_ && !c.pendingStart_) {
    c.pendingStart_ = true;
    pendingStart_.push_back(&c);
  }
  c.OnActivated();
}

// What is learned is kept on the component, so another instance of the same class makes its own
// first call. The mask in the active list is cleared as well, because that is what the phase loops
// read.
void Engine::NoteIdleHook(Component& c, HookBit hook) {
  c.idleHooks_ |= hook;
  if (!HasCurrent() || c.activeIndex_ < 0) return;
  Engine& e = Current();
  const auto i = static_cast<size_t>(c.activeIndex_);
  // The slot must still hold this component: an index given out by another engine means nothing in
  // the current one.
  if (i < e.active_.size() && e.active_[i] == &c) e.activeHooks_[i] &= static_cast<std::uint8_t>(~hook);
}

void Component::Tick() { Engine::NoteIdleHook(*this, Engine::kTickHook); }
void Component::PhysicsTick() { Engine::NoteIdleHook(*this, Engine::kPhysicsTickHook); }
void Component::LateTick() { Engine::NoteIdleHook(*this, Engine::kLateTickHook); }
void Component::OnTriggerEnter(Collider&) { idleContacts_ |= kTriggerEnter; }
void Component::OnTriggerStay(Collider&) { idleContacts_ |= kTriggerStay; }
void Component::OnTriggerExit(Collider&) { idleContacts_ |= kTriggerExit; }
void Component::OnCollisionEnter(Collider&) { idleContacts_ |= kCollisionEnter; }
void Component::OnCollisionStay(Collider&) { idleContacts_ |= kCollisionStay; }
void Component::OnCollisionExit(Collider&) { idleContacts_ |= kCollisionExit; }

void Engine::DeactivateComponent(Component& c) {
  if (!c.activated_) return;
  c.activated_ = false;
  if (c.activeIndex_ >= 0 && static_cast<size_t>(c.activeIndex_) < active_.size()) {
    // Cleared, not erased: a phase loop may be walking the list, and an erase would shift
    // components past its index.
    active_[c.activeIndex_] = nullptr;
    ++activeHoles_;
  }
  c.activeIndex_ = -1;
  c.OnDeactivated();
}

// With 100 slots, 24 holes are left open and 25 are closed.
void Engine::CompactActive() {
  // Closing the holes touches every component after the first one (its slot moves), and a
  // battle opens some in every frame; the phase loops skip holes for next to nothing, so they
  // are closed only once they are a quarter of the list. The order of the rest never changes.
  if (activeHoles_ == 0 || activeHoles_ * 4 < active_.size()) return;
  // w is the next slot to fill. The hook mask has to move with its component, or the loops would
  // test another component's hooks.
  size_t w = 0;
  while (w < active_.size() && active_[w]) ++w;
  for (size_t r = w; r < active_.size(); ++r) {
    if (Component* c = active_[r]) {
      c->activeIndex_ = static_cast<int>(w);
      activeHooks_[w] = activeHooks_[r];
      active_[w++] = c;
    }
  }
  active_.resize(w);
  activeHooks_.resize(w);
  activeHoles_ = 0;
}

// ---------------------------------------------------------------- destruction

void Engine::Destroy(GameObject& go) { Current().QueueDestroy(go); }
void Engine::Destroy(Component& c) { Current().QueueDestroy(c); }
void Engine::Destroy(GameObject& go, float delaySeconds) {
  Engine& e = Current();
  if (delaySeconds <= 0) {
    e.QueueDestroy(go);
    return;
  }
  // Holds a handle instead of a pointer, because the object may be destroyed some other way before
  // the delay is over.
  e.delayedDestroys_.push_back({e.time_ + delaySeconds, Ref<GameObject>(go)});
}

void Engine::QueueDestroy(Object& o) {
  // A second request is ignored, so an object is queued once however often it is destroyed.
  if (o.destroyPending_) return;
  o.destroyPending_ = true;
  if (auto* go = dynamic_cast<GameObject*>(&o)) destroyObjects_.push_back(Ref<GameObject>(go));
  else if (auto* c = dynamic_cast<Component*>(&o)) destroyComponents_.push_back(Ref<Component>(c));
}

void Engine::ProcessDestroyQueue() {
  // Handlers may queue more; both lists are walked until empty. The queues hold handles, so an
  // entry whose object went with an earlier one reads as none.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Ref<Component>> comps;
    // Swapped out first: requests made by handlers go into the emptied queue and are taken in the
    // next round, leaving the list being walked untouched.
    comps.swap(destroyComponents_);
    for (auto& r : comps)
      if (Component* c = r.Get()) DestroyComponentNow(*c);
    std::vector<Ref<GameObject>> objs;
    objs.swap(destroyObjects_);
    // Hooks first for the whole batch, then one sweep per sibling list: destroying many children
    // of one parent stays linear.
    std::vector<std::vector<std::unique_ptr<GameObject>>*> lists;
    for (auto& r : objs) {
      GameObject* go = r.Get();
      if (!go) continue;
      bool gone = false;
      // If a parent was handled first, the child's hooks have already run through CallOnDestroyed.
      // If the child came first, its removed_ flag makes the parent's pass leave it out.
      for (GameObject* o = go; o && !gone; o = o->parent_) gone = o->removed_;
      if (gone) continue;  // went with an ancestor earlier in this batch
      if (go->activeInHierarchy_) Propagate(*go, false);
      CallOnDestroyed(*go);
      go->removed_ = true;
      auto* list = go->parent_ ? &go->parent_->children_ : go->scene_ ? &go->scene_->roots_ : nullptr;
      if (list && std::find(lists.begin(), lists.end(), list) == lists.end()) lists.push_back(list);
    }
    // Removed objects are gathered here first, so no destructor runs while a sibling list is half
    // rearranged. The stable partition keeps the survivors in order.
    std::vector<std::unique_ptr<GameObject>> graveyard;
    for (auto* list : lists) {
      auto keep = std::stable_partition(list->begin(), list->end(), [](const auto& p) { return !p->removed_; });
      for (auto it = keep; it != list->end(); ++it) graveyard.push_back(std::move(*it));
      list->erase(keep, list->end());
    }
    graveyard.clear();  // frees the objects; their handles read as none from here on
  }
}

// Systems hear of the object first, then its own components, then its children, while the whole
// subtree still exists.
void Engine::CallOnDestroyed(GameObject& go) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnObjectDestroyed(go);
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    if (c.routineCount_ > 0) StopAllRoutines(c);
    if (c.invokeCount_ > 0) CancelInvoke(c, nullptr);
    if (c.pendingStart_) {
      auto it = std::find(pendingStart_.begin(), pendingStart_.end(), &c);
      // Nulled, not erased, since Step may be walking this list; the pointer would otherwise
      // outlive the component.
      if (it != pendingStart_.end()) *it = nullptr;
      c.pendingStart_ = false;
    }
    // A component that never had OnCreated, such as one on an object that was never active, gets
    // no OnDestroyed.
    if (c.created_) c.OnDestroyed();
  }
  for (size_t i = 0; i < go.children_.size(); ++i)
    if (!go.children_[i]->removed_) CallOnDestroyed(*go.children_[i]);
}

void Engine::DestroyNow(GameObject& go) {
  // Marked before the hooks run, so that a hook calling Destroy on this object queues nothing.
  go.destroyPending_ = true;
  go.removed_ = true;
  if (go.activeInHierarchy_) Propagate(go, false);
  CallOnDestroyed(go);
  auto owned = DetachObject(go);
  // `owned` (and with it the whole hierarchy) is freed here; handles read as none from now on.
}

void Engine::DestroyComponentNow(Component& c) {
  // Leaves the active list and the census first, because both hold plain pointers to the
  // component, which the erase below frees.
  DeactivateComponent(c);
  CountOut(c);
  if (c.routineCount_ > 0) StopAllRoutines(c);
  if (c.invokeCount_ > 0) CancelInvoke(c, nullptr);
  if (c.pendingStart_) {
    auto it = std::find(pendingStart_.begin(), pendingStart_.end(), &c);
    if (it != pendingStart_.end()) *it = nullptr;
    c.pendingStart_ = false;
  }
  if (c.created_) c.OnDestroyed();
  auto& list = c.owner_->components_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == &c) {
      list.erase(list.begin() + static_cast<long>(i));
      break;
    }
  }
}

// ---------------------------------------------------------------- routines

void Routine::promise_type::unhandled_exception() {
  // Returning from here takes the coroutine to its end, so ResumeEntry sees it as done and a
  // routine that was waiting for it carries on.
  Log::Error("A routine ended with an exception; it is stopped");
}

namespace {
// Only records what the routine waits for; the returned awaitable does nothing but suspend.
// RunDueRoutines later reads the record to decide when to resume.
std::suspend_always SetWait(Routine::promise_type& p, WaitKind kind, double until) {
  Engine& e = Engine::Current();
  p.wait = kind;
  p.until = until;
  p.setFrame = e.waitFrame();
  return {};
}
}  // namespace

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  return SetWait(*this, WaitKind::GameSeconds, Engine::Current().time() + w.seconds);
}
std::suspend_always Routine::promise_type::await_transform(WaitForRealSeconds w) {
  // Runs on under any time scale, though a long frame still counts for no more than maxDeltaTime_.
  return SetWait(*this, WaitKind::RealSeconds, Engine::Current().unscaledTime() + w.seconds);
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) { return SetWait(*this, WaitKind::NextFrame, 0); }
std::suspend_always Routine::promise_type::await_transform(NextPhysicsStep) {
  auto r = SetWait(*this, WaitKind::PhysicsStep, 0);
  // Several physics steps can fall in one frame, so a frame number could not tell them apart; the
  // serial can.
  setFrame = Engine::Current().waitSerial();
  return r;
}
std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  auto r = SetWait(*this, WaitKind::EndOfFrame, 0);
  // With the serial, a wait begun earlier in the frame ends in this frame's last phase, while one
  // begun during that phase waits for the next frame.
  setFrame = Engine::Current().waitSerial();
  return r;
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  condition = std::move(w.condition);
  return SetWait(*this, WaitKind::Until, 0);
}
std::suspend_always Routine::promise_type::await_transform(Routine&& nested) {
  // The handle is only parked here; ResumeEntry moves it onto the entry's stack, which then owns
  // it.
  child = nested.Release();
  wait = WaitKind::Child;
  return {};
}

// Runs the routine up to its first wait before returning, so the handle may name a routine that
// has already finished.
RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
  if (!routine.Valid()) return {};
  if (!owner.owner_->activeInHierarchy_) {
    Log::Warning("StartRoutine on inactive object " + owner.owner_->name() + ": not started");
    return {};
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->owner = &owner;
  entry->stack.push_back(routine.Release());
  // The entry lives on the heap, so this reference survives when the routine starts others and the
  // list grows.
  RoutineEntry& e = *entry;
  ++owner.routineCount_;
  routines_.push_back(std::move(entry));
  RoutineHandle h{e.id};
  ResumeEntry(e);
  return h;
}

// The stack holds the nested routines, innermost last. When A awaits B it grows from A to A, B;
// when B ends it is popped and A resumes in the same loop, so nesting costs no frame.
void Engine::ResumeEntry(RoutineEntry& e) {
  e.running = true;
  while (!e.dead && !e.stack.empty()) {
    Routine::Handle h = e.stack.back();
    h.resume();
    // The routine may have been stopped from inside its own resume. KillEntry could then only mark
    // it, and the call at the end does the cleaning up.
    if (e.dead) break;
    if (h.done()) {
      h.destroy();
      e.stack.pop_back();
      if (e.stack.empty()) break;
      e.stack.back().promise().wait = WaitKind::None;
      continue;  // the caller resumes at once
    }
    Routine::promise_type& p = h.promise();
    if (p.wait == WaitKind::Child && p.child) {
      e.stack.push_back(p.child);
      p.child = {};
      continue;  // the nested routine starts at once
    }
    break;  // suspended on a wait
  }
  e.running = false;
  if (e.dead || e.stack.empty()) KillEntry(e);
}

void Engine::KillEntry(RoutineEntry& e) {
  e.dead = true;
  if (e.running) return;  // finished when its resume returns
  // Innermost first, because a nested routine may refer to locals of the one that awaits it.
  for (auto it = e.stack.rbegin(); it != e.stack.rend(); ++it) it->destroy();
  e.stack.clear();
  // Clearing the owner keeps its count from being lowered twice if the entry is killed again.
  if (e.owner) {
    --e.owner->routineCount_;
    e.owner = nullptr;
  }
}

void Engine::StopRoutine(Component& owner, RoutineHandle h) {
  if (!h) return;
  // The id alone is not enough: a component can stop only routines it owns.
  for (auto& e : routines_)
    if (e->id == h.id && e->owner == &owner && !e->dead) KillEntry(*e);
}

void Engine::StopAllRoutines(Component& owner) {
  if (owner.routineCount_ <= 0) return;
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.owner == &owner && !e.dead) KillEntry(e);
  }
}

// Only the innermost routine's wait counts, as the outer ones are waiting for it. Routines started
// during the walk are appended and visited too; the recorded frame or serial decides whether they
// are due.
void Engine::RunDueRoutines(WaitKind phase) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.dead || e.running || e.stack.empty()) continue;
    Routine::promise_type& p = e.stack.back().promise();
    bool due = false;
    switch (phase) {
      case WaitKind::NextFrame:
        if (p.setFrame >= frameCount_) break;
        // The small tolerance on timed waits lets them end on the frame that reaches their time
        // despite rounding.
        if (p.wait == WaitKind::NextFrame) due = true;
        else if (p.wait == WaitKind::GameSeconds) due = time_ + 1e-5 >= p.until;
        else if (p.wait == WaitKind::RealSeconds) due = unscaledTime_ + 1e-5 >= p.until;
        else if (p.wait == WaitKind::Until) due = !p.condition || p.condition();
        break;
      case WaitKind::PhysicsStep:
        due = p.wait == WaitKind::PhysicsStep && p.setFrame < waitSerial_;
        break;
      case WaitKind::EndOfFrame:
        due = p.wait == WaitKind::EndOfFrame && p.setFrame < waitSerial_;
        break;
      default: break;
    }
    if (due) ResumeEntry(e);
  }
}

void Engine::CompactRoutines() {
  // A dead entry that is still running is kept, because its resume has yet to return and will use
  // it.
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& e) { return e->dead && !e->running; }),
                  routines_.end());
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const auto& e) { return e->dead; }), invokes_.end());
}

// ---------------------------------------------------------------- delayed calls

void Engine::AddInvoke(Component& owner, const std::string& name, float delay, float rate, std::function<void()> fn) {
  auto e = std::make_unique<InvokeEntry>();
  e->owner = &owner;
  e->name = name;
  // A negative delay counts as zero.
  e->due = time_ + std::max(0.0f, delay);
  e->rate = rate;
  e->setFrame = waitFrame();
  e->fn = std::move(fn);
  ++owner.invokeCount_;
  invokes_.push_back(std::move(e));
}

// A null name cancels whatever the component has pending. Entries are only marked, since the call
// may come from an action while RunDueInvokes walks the list.
void Engine::CancelInvoke(Component& owner, const std::string* name) {
  for (auto& e : invokes_) {
    if (e->dead || e->owner != &owner) continue;
    if (name && e->name != *name) continue;
    e->dead = true;
    --owner.invokeCount_;
  }
}

bool Engine::IsInvoking(const Component& owner, const std::string& name) const {
  for (const auto& e : invokes_)
    if (!e->dead && e->owner == &owner && e->name == name) return true;
  return false;
}

void Engine::RunDueInvokes() {
  for (size_t i = 0; i < invokes_.size(); ++i) {
    InvokeEntry* e = invokes_[i].get();
    if (e->dead || e->setFrame >= frameCount_ || time_ + 1e-5 < e->due) continue;
    Component* owner = e->owner;
    std::function<void()> fn = e->fn;  // the entry may be cancelled by its own action
    if (e->rate > 0) {
      // Counted from the previous due time, so lateness does not add up: due at 1.00 with a rate
      // of 0.5 and run at 1.01, the next is at 1.50. A call that is several periods behind catches
      // up by one per frame.
      e->due += e->rate;
      e->setFrame = frameCount_;
    } else {
      e->dead = true;
      // Settled before the action runs, because the action may destroy the owner; neither the
      // owner nor the entry is touched afterwards.
      --owner->invokeCount_;
    }
    if (fn) fn();
  }
}

}  // namespace engine
