/*
 * One mutex, shared by all dispatchers, guards both the pointer to the current one and the queues.
 * Enqueue adds to the current dispatcher's queue under that lock, and Tick takes actions out one
 * at a time, in order.
 */
#include "services/MainThreadDispatcher.h"

#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(MainThreadDispatcher)

std::mutex& MainThreadDispatcher::Mutex() {
  // Created on first use, which the language makes thread-safe, so a worker needs no prior setup.
  static std::mutex m;
  return m;
}

MainThreadDispatcher*& MainThreadDispatcher::Current() {
  static MainThreadDispatcher* current = nullptr;
  return current;
}

MainThreadDispatcher* MainThreadDispatcher::instance() {
  std::lock_guard<std::mutex> lock(Mutex());
  return Current();
}

void MainThreadDispatcher::OnCreated() {
  std::lock_guard<std::mutex> lock(Mutex());
  Current() = this;
}

void MainThreadDispatcher::OnDestroyed() {
  std::lock_guard<std::mutex> lock(Mutex());
  // An older dispatcher that ends after a newer one took over must not clear the newer one's
  // entry.
  if (Current() == this) Current() = nullptr;
}

bool MainThreadDispatcher::Enqueue(std::function<void()> action) {
  {
    // Held across lookup and push, so the dispatcher cannot unregister in between.
    std::lock_guard<std::mutex> lock(Mutex());
    if (MainThreadDispatcher* d = Current()) {
      d->TaskQueue.push_back(std::move(action));
      return true;
    }
  }
  engine::Log::Warning("MainThreadDispatcher: no dispatcher; a queued action is dropped");
  return false;
}

void MainThreadDispatcher::ContinueWithOnMainThread(engine::Task task, std::function<void()> continuationAction) {
  // Mutable, because the stored action is moved out into the queue.
  task.ContinueWith([action = std::move(continuationAction)](const engine::Task&) mutable { Enqueue(std::move(action)); });
}

void MainThreadDispatcher::Tick() {
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard<std::mutex> lock(Mutex());
      if (TaskQueue.empty()) return;
      action = std::move(TaskQueue.front());
      // Removed before it runs, so an action that throws is not tried again.
      TaskQueue.pop_front();
    }
    // The lock is free while the action runs, so it may queue more.
    try {
      if (action) action();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("MainThreadDispatcher: an action failed: ") + e.what());
      return;
    }
  }
}

size_t MainThreadDispatcher::PendingCount() const {
  std::lock_guard<std::mutex> lock(Mutex());
  return TaskQueue.size();
}
