// An asynchronous operation that completes once, on whatever thread finishes it, with an
// outcome. Continuations attached to it run on the completing thread (or at once on the caller's
// thread when it has already completed); bringing results to the main thread is the
// dispatcher's job.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

class Task {
 public:
  // A task that some code will complete by hand.
  static Task Create();
  // Runs `work` on a worker thread; the task fails when `work` returns false.
  static Task Run(std::function<bool()> work);
  // Waits for every worker started by Run (used at shutdown and by tests).
  static void JoinWorkers();
  // When on, Run does its work at once on the caller's thread. A scripted run turns it on: a
  // result that lands on a worker's schedule would reach the main thread one frame early or late
  // depending on the machine's load, and the run would differ from one play to the next.
  static void SetRunInline(bool inlineWork);

  Task() = default;
  bool valid() const { return static_cast<bool>(state_); }
  TaskStatus status() const;
  bool IsCompleted() const { return status() != TaskStatus::Running; }
  // Completes the task; later calls are ignored.
  void Complete(TaskStatus status, std::string error = {});
  const std::string& error() const;
  void ContinueWith(std::function<void(const Task&)> continuation);

 private:
  struct State {
    mutable std::mutex mutex;
    TaskStatus status = TaskStatus::Running;
    std::string error;
    std::vector<std::function<void(const Task&)>> continuations;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
