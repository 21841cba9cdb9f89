// Singleton bases of the game's managers, screens and pools. `T` is always the deriving class.
//  - Tesk_Singleton<T>: the newest object is the instance; older ones keep running untouched.
//  - Tesk_PersistentSingleton<T>: the first object stays the instance; a later copy destroys its
//    own object (at the end of the frame; the rest of its OnCreated still runs once).
//  - Tesk_PersistentHumbleSingleton<T>: the newest object survives; it keeps itself across
//    scenes and destroys copies created before it.
// Instance() of all three: the stored instance, else the first active T found in the loaded
// scenes, else a bare object made for it (without any editor-set references). Being a singleton
// does not keep an object across scenes: KeepAcrossScenes does. A destroyed instance reads as
// none everywhere, so after its scene is unloaded the next Instance() searches again.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"

namespace TeskSDK::Singleton {

namespace detail {
template <class T>
T* CreateBare(bool hidden) {
  const engine::ComponentType* type = engine::FindComponentType(typeid(T));
  engine::GameObject& go = engine::GameObject::Create(type ? type->name : std::string("Singleton"));
  if (hidden) go.SetHidden(true);
  return &go.AddComponent<T>();
}
}  // namespace detail

template <class T>
class Tesk_Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (T* t = _instance.Get()) return t;
    _instance = engine::FindObjectOfType<T>();
    if (!_instance && !engine::Engine::Current().isShuttingDown()) {
      T* made = detail::CreateBare<T>(false);
      if (!_instance) _instance = made;
    }
    return _instance.Get();
  }
  static bool HasInstance() { return static_cast<bool>(_instance); }
  void OnCreated() override { _instance = static_cast<T*>(this); }

 protected:
  inline static engine::Ref<T> _instance;
};

template <class T>
class Tesk_PersistentSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (T* t = _instance.Get()) return t;
    _instance = engine::FindObjectOfType<T>();
    if (!_instance && !engine::Engine::Current().isShuttingDown()) {
      T* made = detail::CreateBare<T>(false);
      if (!_instance) _instance = made;
    }
    return _instance.Get();
  }
  static bool HasInstance() { return static_cast<bool>(_instance); }
  void OnCreated() override {
    if (!_instance) _instance = static_cast<T*>(this);
    else if (_instance.Get() != static_cast<T*>(this)) engine::Destroy(gameObject());
  }

 protected:
  inline static engine::Ref<T> _instance;
};

template <class T>
class Tesk_PersistentHumbleSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (T* t = _instance.Get()) return t;
    _instance = engine::FindObjectOfType<T>();
    if (!_instance && !engine::Engine::Current().isShuttingDown()) {
      T* made = detail::CreateBare<T>(true);
      if (!_instance) _instance = made;
    }
    return _instance.Get();
  }
  static bool HasInstance() { return static_cast<bool>(_instance); }
  void OnCreated() override {
    InitializationTime = engine::Time::time();
    gameObject().KeepAcrossScenes();
    for (T* other : engine::FindObjectsOfType<T>()) {
      if (other == static_cast<T*>(this)) continue;
      if (other->InitializationTime < InitializationTime) engine::Destroy(other->gameObject());
    }
    if (!_instance) _instance = static_cast<T*>(this);
  }
  float InitializationTime = 0;

 protected:
  inline static engine::Ref<T> _instance;
};

}  // namespace TeskSDK::Singleton

using TeskSDK::Singleton::Tesk_PersistentHumbleSingleton;
using TeskSDK::Singleton::Tesk_PersistentSingleton;
using TeskSDK::Singleton::Tesk_Singleton;
