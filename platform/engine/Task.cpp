/*
 * Runs work on separate threads and reports one outcome per task through state shared by the
 * copies of a Task. Run keeps each thread it starts in a global list until JoinWorkers collects
 * it. Complete settles the outcome under the state's lock, then calls the continuations without
 * it.
 */
#include "platform/engine/Task.h"

#include <atomic>
#include <thread>

#include "platform/engine/Log.h"

namespace engine {

namespace {
std::mutex& WorkersMutex() {
  static std::mutex m;
  return m;
}
std::atomic<bool> runInline{false};
std::vector<std::thread>& Workers() {
  static std::vector<std::thread> w;
  return w;
}
// Statics die in the reverse order of their construction: touching the worker list and its lock
// here constructs them first, so they still exist when this joins the workers at exit.
struct JoinAtExit {
  JoinAtExit() {
    WorkersMutex();
    Workers();
  }
  ~JoinAtExit() { Task::JoinWorkers(); }
} joinAtExit;
}  // namespace

Task Task::Create() {
  Task t;
  t.state_ = std::make_shared<State>();
  return t;
}

void Task::SetRunInline(bool inlineWork) { runInline = inlineWork; }

Task Task::Run(std::function<bool()> work) {
  Task t = Create();
  // The captured copy of `t` keeps the state alive if the caller drops its own. Returning false
  // gives Faulted with an empty error.
  auto perform = [t, work = std::move(work)]() mutable {
    bool ok = false;
    std::string err;
    try {
      ok = work();
    } catch (const std::exception& e) {
      err = e.what();
    }
    t.Complete(ok ? TaskStatus::Succeeded : TaskStatus::Faulted, err);
  };
  if (runInline) {
    perform();
    return t;
  }
  std::thread th(std::move(perform));
  std::lock_guard<std::mutex> lock(WorkersMutex());
  Workers().push_back(std::move(th));
  return t;
}

void Task::JoinWorkers() {
  std::vector<std::thread> ws;
  {
    std::lock_guard<std::mutex> lock(WorkersMutex());
    // Emptied under the lock but joined outside it, so work that itself calls Run can still add
    // its thread.
    ws.swap(Workers());
  }
  for (auto& w : ws)
    if (w.joinable()) w.join();
}

TaskStatus Task::status() const {
  if (!state_) return TaskStatus::Canceled;
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->status;
}

const std::string& Task::error() const {
  static const std::string none;
  return state_ ? state_->error : none;
}

void Task::Complete(TaskStatus status, std::string error) {
  if (!state_ || status == TaskStatus::Running) return;
  std::vector<std::function<void(const Task&)>> run;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->status != TaskStatus::Running) return;
    state_->status = status;
    state_->error = std::move(error);
    // Run after unlocking, because a continuation may call status(), which takes the same mutex.
    run.swap(state_->continuations);
  }
  for (auto& c : run) c(*this);
}

void Task::ContinueWith(std::function<void(const Task&)> continuation) {
  if (!state_) return;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    // Checked and queued under one lock; otherwise a completion in between would leave the
    // continuation uncalled.
    if (state_->status == TaskStatus::Running) {
      state_->continuations.push_back(std::move(continuation));
      return;
    }
  }
  continuation(*this);
}

}  // namespace engine
