// An object of a scene: a name, tag, layer, active flag, transform, components and children.
// Objects are created through GameObject::Create or by instantiating a template, and destroyed
// through Engine::Destroy (carried out at the end of the frame).
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {

class Component;
class Scene;
struct ComponentType;

class GameObject : public Object {
 public:
  // A new object at the root of the active scene (or under `parent`), active.
  static GameObject& Create(const std::string& name = "GameObject", Transform* parent = nullptr);
  // The first active object with this name, or the object at this '/'-separated path.
  static GameObject* Find(const std::string& nameOrPath);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const;

  // Survives scene loads (applies to the whole root hierarchy of this object).
  void KeepAcrossScenes();
  bool IsKeptAcrossScenes() const;
  // Hidden objects are left out of searches by name; they are still ticked.
  bool hidden() const { return hidden_; }
  void SetHidden(bool h) { hidden_ = h; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  // Adds a component by registered type name; null when the name is unknown.
  Component* AddComponent(const std::string& typeName);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  GameObject* Parent() const { return parent_; }

 private:
  friend class Engine;
  friend class Component;
  friend class Transform;
  friend class SceneBuilder;
  GameObject(std::string name);
  Component& Attach(std::unique_ptr<Component> c, const ComponentType* type);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool hidden_ = false;
  bool keep_ = false;
  // Not in a loaded scene: a template's original, or an object a scene load is still building.
  bool dormant_ = false;
  bool removed_ = false;  // destroyed; freed when its sibling list is swept
  Transform transform_;
  Scene* scene_ = nullptr;  // set on root objects only
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine

#include "platform/engine/Component.h"

namespace engine {

const ComponentType* FindComponentType(const std::type_info& type);

// The component as a T, or null: dynamic_cast, with the answer remembered per concrete class.
// A failing dynamic_cast walks the class's whole base graph comparing type names as strings
// (the game's classes live in a shared library), and the lookups below and the scene-wide
// searches ask it of every component they pass, most of which are not what they look for.
template <class T>
T* ComponentAs(Component* c) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return c;
  } else {
    thread_local std::unordered_map<const std::type_info*, bool> isT;
    const std::type_info* concrete = &typeid(*c);
    auto it = isT.find(concrete);
    if (it == isT.end()) it = isT.emplace(concrete, dynamic_cast<T*>(c) != nullptr).first;
    return it->second ? dynamic_cast<T*>(c) : nullptr;
  }
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *c;
  Attach(std::move(c), FindComponentType(typeid(T)));
  return ref;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = ComponentAs<T>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* t = ComponentAs<T>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (const auto& ch : children_) {
    ch->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
