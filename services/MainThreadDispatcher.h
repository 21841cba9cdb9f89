// Brings the continuations of asynchronous work back to the main thread: worker threads queue
// actions, and the dispatcher runs every queued action each frame. It is placed in the launch
// scene; the newest dispatcher is the one that receives work.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"

class MainThreadDispatcher : public engine::Component {
 public:
  static MainThreadDispatcher* instance();
  // Callable from any thread: when `task` completes, whatever its outcome, `continuationAction`
  // is queued to run on the main thread. Dropped (with a log line) when no dispatcher exists then.
  static void ContinueWithOnMainThread(engine::Task task, std::function<void()> continuationAction);
  // Callable from any thread.
  static bool Enqueue(std::function<void()> action);

  void OnCreated() override;
  void OnDestroyed() override;
  // Runs the queue until it is empty; actions queued meanwhile run in this frame too. An action
  // that throws ends this frame's drain; the rest run next frame.
  void Tick() override;

  size_t PendingCount() const;

 private:
  static std::mutex& Mutex();
  static MainThreadDispatcher*& Current();
  std::deque<std::function<void()>> TaskQueue;
};
