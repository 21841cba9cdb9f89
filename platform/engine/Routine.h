// Routines: C++20 coroutines owned by a component. A routine function returns `Routine` and
// suspends with `co_await` on one of the waits below; the engine resumes it in the frame phase
// that the wait names. A routine started with Component::StartRoutine runs at once up to its
// first wait, and stops for good when its owner is deactivated or destroyed.
//
//   engine::Routine Blink(Light& l) {
//     for (;;) { l.Toggle(); co_await engine::WaitForSeconds(0.5f); }
//   }
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// Resume after this many seconds of game time (stands still at time scale 0).
struct WaitForSeconds {
  float seconds;
};
// Resume after this many seconds of unscaled time.
struct WaitForRealSeconds {
  float seconds;
};
// Resume in the next frame's routine phase.
struct NextFrame {};
// Resume right after the next physics step.
struct NextPhysicsStep {};
// Resume at the end of the current frame, after drawing.
struct EndOfFrame {};
// Resume in the first routine phase (of a later frame) in which the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
};

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, PhysicsStep, EndOfFrame, Until, Child };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;
    int64_t setFrame = 0;
    std::function<bool()> condition;
    std::coroutine_handle<promise_type> child;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForRealSeconds w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(NextPhysicsStep);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(WaitUntil w);
    // Awaiting another routine runs it as a nested routine; the caller resumes when it ends.
    std::suspend_always await_transform(Routine&& nested);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

// Identifies a started routine so that it can be stopped; 0 is "none".
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
