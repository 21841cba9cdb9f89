// The event type of game code: listeners connect a function, optionally tied to an owner object,
// and a connection ends when it is dropped through its id or when its owner is destroyed, so no
// listener runs on a destroyed object. Raising while listeners connect or disconnect is safe: a
// listener added during a raise is first called by the next raise.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;
  using ConnectionId = uint64_t;

  // Without an owner the connection lasts until Disconnect or Clear.
  ConnectionId Connect(Handler handler) { return Add(std::move(handler), nullptr); }
  ConnectionId Connect(const Object* owner, Handler handler) {
    return Add(std::move(handler), owner ? owner->Token() : nullptr);
  }
  void Disconnect(ConnectionId id) {
    for (auto& slot : slots_) {
      if (slot.id == id) slot.handler = nullptr;
    }
    Compact();
  }
  void Clear() {
    for (auto& slot : slots_) slot.handler = nullptr;
    Compact();
  }
  // Listeners whose owner still lives (a C# event's "has subscribers").
  bool HasListeners() const {
    for (const auto& slot : slots_) {
      if (Live(slot)) return true;
    }
    return false;
  }
  std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (const auto& slot : slots_) n += Live(slot) ? 1 : 0;
    return n;
  }

  void operator()(Args... args) { Raise(args...); }
  void Raise(Args... args) {
    ++raising_;
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count && i < slots_.size(); ++i) {
      if (!Live(slots_[i])) continue;
      Handler handler = slots_[i].handler;  // a listener may disconnect itself while it runs
      handler(args...);
    }
    --raising_;
    Compact();
  }

 private:
  struct Slot {
    ConnectionId id;
    Handler handler;
    std::shared_ptr<LifeToken> owner;
    bool owned;
  };
  static bool Live(const Slot& slot) {
    return slot.handler && (!slot.owned || (slot.owner && slot.owner->alive));
  }
  ConnectionId Add(Handler handler, std::shared_ptr<LifeToken> owner) {
    const bool owned = owner != nullptr;
    slots_.push_back(Slot{++nextId_, std::move(handler), std::move(owner), owned});
    return nextId_;
  }
  void Compact() {
    if (raising_ > 0) return;
    std::erase_if(slots_, [](const Slot& slot) { return !Live(slot); });
  }

  std::vector<Slot> slots_;
  ConnectionId nextId_ = 0;
  int raising_ = 0;
};

}  // namespace engine
