/*
 * Checks the main-thread dispatcher and the shared updater one engine frame at a time. Work is
 * queued by the test or by worker threads and waits until eng.Frames runs it on the test's own
 * thread, so the tests compare state before and after a chosen frame. Each test builds its own
 * engine first, then places a dispatcher in it unless its absence is the point.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/engine/Log.h"
#include "platform/engine/Task.h"
#include "services/MainThreadDispatcher.h"
#include "services/OptimizedBehaviour.h"
#include "support/TestContent.h"

using namespace engine;
using testing_support::TestEngine;

TEST(DispatcherTest, ContinuationsRunOnTheMainThreadInCompletionOrder) {
  TestEngine eng;
  GameObject::Create("d").AddComponent<MainThreadDispatcher>();
  std::vector<std::string> order;
  std::thread::id mainId = std::this_thread::get_id();
  bool allOnMain = true;
  Task first = Task::Create(), second = Task::Create();
  for (auto [task, name] : {std::pair{first, "first"}, std::pair{second, "second"}}) {
    // The continuation runs after this loop has ended, so it carries its own copy of the name
    // instead of a reference to the loop variable.
    MainThreadDispatcher::ContinueWithOnMainThread(task, [&, n = std::string(name)] {
      order.push_back(n);
      allOnMain = allOnMain && std::this_thread::get_id() == mainId;
    });
  }
  // Completed on worker threads, second before first; a failure counts as completion too.
  std::thread([&] { second.Complete(TaskStatus::Faulted, "boom"); }).join();
  // Joining the first thread before this one starts fixes the completion order, so the result
  // doesn't hang on thread timing.
  std::thread([&] { first.Complete(TaskStatus::Succeeded); }).join();
  EXPECT_TRUE(order.empty());
  eng.Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
  EXPECT_TRUE(allOnMain);
}

TEST(DispatcherTest, ActionQueuedByAnActionRunsInTheSameFrame) {
  TestEngine eng;
  GameObject::Create("d").AddComponent<MainThreadDispatcher>();
  // -1 means "never ran", since the first frame is number 0.
  int64_t a = -1, b = -1;
  MainThreadDispatcher::Enqueue([&] {
    a = Time::frameCount();
    MainThreadDispatcher::Enqueue([&] { b = Time::frameCount(); });
  });
  eng.Frames(1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
}

TEST(DispatcherTest, ManyWorkersEnqueueSafely) {
  TestEngine eng;
  auto& d = GameObject::Create("d").AddComponent<MainThreadDispatcher>();
  std::atomic<int> ran{0};
  std::vector<std::thread> ts;
  for (int t = 0; t < 8; ++t)
    ts.emplace_back([&] {
      for (int i = 0; i < 200; ++i) MainThreadDispatcher::Enqueue([&] { ++ran; });
    });
  for (auto& t : ts) t.join();
  // 8 threads x 200 actions, all still waiting because no frame has run.
  EXPECT_EQ(d.PendingCount(), 1600u);
  eng.Frames(1);
  EXPECT_EQ(ran.load(), 1600);
}

TEST(DispatcherTest, ThrowingActionEndsTheDrainAndTheRestRunNextFrame) {
  TestEngine eng;
  GameObject::Create("d").AddComponent<MainThreadDispatcher>();
  LogCapture capture;
  bool later = false;
  MainThreadDispatcher::Enqueue([] { throw std::runtime_error("bad"); });
  MainThreadDispatcher::Enqueue([&] { later = true; });
  eng.Frames(1);
  EXPECT_FALSE(later);
  // The throwing action has left the queue: had it stayed in front, it would throw again here and
  // later would remain false.
  eng.Frames(1);
  EXPECT_TRUE(later);
}

TEST(DispatcherTest, NoDispatcherDropsTheContinuation) {
  TestEngine eng;
  LogCapture capture;
  bool ran = false;
  Task t = Task::Run([] { return true; });
  MainThreadDispatcher::ContinueWithOnMainThread(t, [&] { ran = true; });
  // Waits for the worker, so the task has completed before the frames run.
  Task::JoinWorkers();
  eng.Frames(2);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(capture.Contains("no dispatcher"));
}

namespace {
struct Counter : ICustomUpdate {
  int n = 0;
  void CustomUpdate() override { ++n; }
};
}  // namespace

TEST(OptimizedBehaviourTest, AddIsIdempotentAndRemoveOfUnknownChangesNothing) {
  TestEngine eng;
  OptimizedBehaviour* ob = OptimizedBehaviour::Instance();
  Counter a, b;
  ob->Add(&a);
  ob->Add(&a);
  ob->Remove(&b);
  EXPECT_EQ(ob->Registered().size(), 1u);
  eng.Frames(2);
  // One call per frame; a double registration would give 4.
  EXPECT_EQ(a.n, 2);
  ob->Remove(&a);
  eng.Frames(1);
  EXPECT_EQ(a.n, 2);
}
