/*
 * Builds objects into the scene tree, switches them and their components on and off, and finds
 * them by name, path or tag. The rules about activity meet here: an object is active in the
 * hierarchy only when its own flag and its parent's state allow it, and a component runs only when
 * it is also enabled. State changes are recorded first and then handed to the current engine,
 * which carries them out. Routines and delayed calls go to the engine too, with the component
 * passed along as owner.
 */
#include "platform/engine/GameObject.h"

#include <atomic>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

namespace {
// fetch_add returns the old value, so the first object gets id 1 and 0 stays unused.
std::atomic<uint64_t> g_nextId{1};
}

// The token is shared, so a holder can still read its alive flag after the object's memory is
// gone.
Object::Object() : id_(g_nextId.fetch_add(1)), token_(std::make_shared<LifeToken>()) {}
Object::~Object() { token_->alive = false; }

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Children first so that their handles die before the parent's.
  children_.clear();
  // Component destructors run while this object's name and transform still exist; ~Object marks
  // the token dead only afterwards.
  components_.clear();
}

GameObject& GameObject::Create(const std::string& name, Transform* parent) {
  Engine& e = Engine::Current();
  auto owned = std::unique_ptr<GameObject>(new GameObject(name));
  GameObject& go = *owned;
  if (parent) {
    GameObject& p = parent->gameObject();
    go.parent_ = &p;
    // A child of a dormant parent is dormant too, and skips Propagate below, so it stays inactive.
    go.dormant_ = p.dormant_;
    p.children_.push_back(std::move(owned));
    if (!go.dormant_) e.Propagate(go, p.activeInHierarchy_ && go.activeSelf_);
  } else {
    // The move hands over ownership, not the object itself, so `go` stays valid for Propagate.
    e.AddRoot(*e.activeScene_, std::move(owned));
    e.Propagate(go, go.activeSelf_);
  }
  return go;
}

Scene* GameObject::scene() const {
  const GameObject* r = this;
  while (r->parent_) r = r->parent_;
  return r->scene_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (dormant_) return;
  // A root counts as having an active parent once it sits in a scene. Under an inactive parent,
  // SetActive(true) sets only the object's own flag, and Propagate receives false.
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene() != nullptr;
  Engine::Current().Propagate(*this, parentActive && active);
}

void GameObject::KeepAcrossScenes() {
  GameObject* r = this;
  while (r->parent_) r = r->parent_;
  if (r->keep_) return;
  r->keep_ = true;
  Engine& e = Engine::Current();
  // The flag and the move both apply to the root. A root without a scene gets only the flag.
  if (r->scene_ && r->scene_ != e.keptScene_.get()) {
    auto owned = e.DetachObject(*r);
    e.AddRoot(*e.keptScene_, std::move(owned));
  }
}

bool GameObject::IsKeptAcrossScenes() const {
  const GameObject* r = this;
  while (r->parent_) r = r->parent_;
  return r->keep_;
}

Component* GameObject::AddComponent(const std::string& typeName) {
  const ComponentType* t = TypeRegistry::Get().Find(typeName);
  if (!t || !t->create) {
    Log::Warning("AddComponent: unknown component type '" + typeName + "' on " + name_);
    return nullptr;
  }
  return &Attach(t->create(), t);
}

Component& GameObject::Attach(std::unique_ptr<Component> c, const ComponentType* type) {
  Component& ref = *c;
  ref.owner_ = this;
  ref.type_ = type;
  components_.push_back(std::move(c));
  if (activeInHierarchy_) {
    Engine& e = Engine::Current();
    e.CountIn(ref);
    e.AwakeComponent(ref);
    // The state is read again because AwakeComponent can run game code that switches off the
    // object, disables the component or destroys it.
    if (activeInHierarchy_ && ref.enabled_ && !ref.destroyPending_) e.ActivateComponent(ref);
  }
  return ref;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
  GameObject* found = nullptr;
  bool isPath = nameOrPath.find('/') != std::string::npos;
  Engine::Current().VisitObjects(
      [&](GameObject& go) {
        // The walk can still pass inactive objects while a Propagate call is under way, so
        // activity is checked here as well.
        if (!go.activeInHierarchy_ || go.hidden_) return false;
        if (isPath) {
          if (go.parent_) return false;
          // For "A/B/C", a root named A is asked for "B/C". If it has no such active object, the
          // walk goes on to later roots with the same name.
          size_t slash = nameOrPath.find('/');
          if (go.name_ != nameOrPath.substr(0, slash)) return false;
          Transform* t = go.transform_.Find(nameOrPath.substr(slash + 1));
          if (t && t->gameObject().activeInHierarchy_) found = &t->gameObject();
        } else if (go.name_ == nameOrPath) {
          found = &go;
        }
        return found != nullptr;
      },
      true);
  return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  GameObject* found = nullptr;
  Engine::Current().VisitObjects(
      [&](GameObject& go) {
        if (go.activeInHierarchy_ && go.tag_ == tag) found = &go;
        return found != nullptr;
      },
      true);
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  Engine::Current().VisitObjects(
      [&](GameObject& go) {
        if (go.activeInHierarchy_ && go.tag_ == tag) out.push_back(&go);
        return false;
      },
      true);
  return out;
}

// ---- Component ----

Component::~Component() { Engine::CountOut(*this); }

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::TypeName() const {
  // The result is a reference, so components without a registered type need a string that outlives
  // the call.
  static const std::string empty;
  return type_ ? type_->name : empty;
}

const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Only the flag changes here; for a component not yet created, Attach reads it after
  // AwakeComponent.
  if (!owner_->activeInHierarchy_ || !created_) return;
  Engine& e = Engine::Current();
  if (enabled) e.ActivateComponent(*this);
  else e.DeactivateComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { Engine::Current().StopRoutine(*this, handle); }
void Component::StopAllRoutines() { Engine::Current().StopAllRoutines(*this); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> action) {
  Engine::Current().AddInvoke(*this, name, delay, 0, std::move(action));
}
void Component::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> action) {
  // Invoke passes rate 0 for a single call, so a repeating one must have a rate above 0.
  if (rate <= 0) {
    Log::Warning("InvokeRepeating '" + name + "' on " + owner_->name() + ": rate must be above 0");
    return;
  }
  Engine::Current().AddInvoke(*this, name, delay, rate, std::move(action));
}
void Component::CancelInvoke(const std::string& name) { Engine::Current().CancelInvoke(*this, &name); }
void Component::CancelInvoke() { Engine::Current().CancelInvoke(*this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return Engine::Current().IsInvoking(*this, name); }

}  // namespace engine
