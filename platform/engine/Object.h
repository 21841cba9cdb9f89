// Base of everything the engine owns (game objects and components), and the weak handle
// `Ref<T>` that game code keeps instead of raw pointers: a handle reads as none once its
// object has been destroyed, so a stale reference can be tested like a null one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t InstanceId() const { return id_; }
  // True from the Destroy() call on; the object is still usable until the frame ends.
  bool IsDestroyPending() const { return destroyPending_; }
  const std::shared_ptr<LifeToken>& Token() const { return token_; }

 protected:
  friend class Engine;
  friend class GameObject;
  void MarkDead() { token_->alive = false; }
  bool destroyPending_ = false;

 private:
  uint64_t id_;
  std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), token_(p ? p->Token() : nullptr) {}
  Ref(T& p) : Ref(&p) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.Get()), token_(o.Get() ? o.Get()->Token() : nullptr) {}

  T* Get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { ptr_ = nullptr; token_.reset(); }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
