// A behaviour attached to a game object. The engine calls the lifecycle hooks in the order
// written down in Engine.h; a component derives from this class and overrides what it needs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct ComponentType;
struct ComponentCensus;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  // The registered type name ("LoadingPanel"); empty for unregistered types.
  const std::string& TypeName() const;
  const std::string& name() const;

  // A disabled component keeps its object but gets no ticks and counts as inactive.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object is active in the hierarchy.
  bool IsActiveAndEnabled() const { return activated_; }

  // Lifecycle hooks (see Engine.h for when each runs).
  virtual void OnCreated() {}
  virtual void OnActivated() {}
  virtual void OnDeactivated() {}
  virtual void OnFirstFrame() {}
  // The three per-frame hooks: a class that leaves one as it is tells the engine so the first
  // time it runs, and is not called for it again (most components tick nothing). An override
  // must therefore never call these base versions.
  virtual void Tick();
  virtual void PhysicsTick();
  virtual void LateTick();
  virtual void OnDestroyed() {}
  virtual void OnAppPause(bool paused) {}
  virtual void OnAppFocus(bool focused) {}
  virtual void OnAppQuit() {}
  // Contacts, reported by the physics layer after each physics step. As with the per-frame
  // hooks, a class that leaves one as it is is noted the first time it runs and not told of
  // such contacts again (a pair touching for many steps reaches every component of both
  // objects each step); an override must never call these base versions.
  virtual void OnTriggerEnter(Collider& other);
  virtual void OnTriggerStay(Collider& other);
  virtual void OnTriggerExit(Collider& other);
  virtual void OnCollisionEnter(Collider& other);
  virtual void OnCollisionStay(Collider& other);
  virtual void OnCollisionExit(Collider& other);
  enum ContactHook : std::uint8_t {
    kTriggerEnter = 1,
    kTriggerStay = 2,
    kTriggerExit = 4,
    kCollisionEnter = 8,
    kCollisionStay = 16,
    kCollisionExit = 32,
  };
  // False once the base version of that hook has run for this component.
  bool HandlesContact(ContactHook hook) const { return !(idleContacts_ & hook); }

  // Routines owned by this component. Starting one on an inactive object logs and does nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Delayed calls on game time, cancelled by name or when the component is destroyed. Like the
  // routines they belong to the component, but they keep counting while the object is inactive.
  void Invoke(const std::string& name, float delay, std::function<void()> action);
  void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> action);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  template <class T>
  T* GetComponent() const;

 private:
  friend class Engine;
  friend class GameObject;
  friend class SceneBuilder;
  GameObject* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;    // OnCreated has run
  bool activated_ = false;  // between OnActivated and OnDeactivated
  bool started_ = false;    // OnFirstFrame has run
  bool pendingStart_ = false;
  int activeIndex_ = -1;    // slot in the engine's active list
  std::uint8_t idleHooks_ = 0;  // the per-frame hooks its class leaves empty, as learned
  std::uint8_t idleContacts_ = 0;  // the same for the contact hooks (ContactHook bits)
  ComponentCensus* census_ = nullptr;  // counted there while its object is active
  int censusIndex_ = -1;
  int routineCount_ = 0;
  int invokeCount_ = 0;
};

}  // namespace engine

#include "platform/engine/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
