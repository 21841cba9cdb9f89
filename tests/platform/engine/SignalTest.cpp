/*
 * Checks which listeners a signal still calls after an owner is destroyed, and what happens when a
 * listener edits the list while the signal is being raised.
 */
#include "platform/engine/Signal.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/TestContent.h"

namespace {

TEST(SignalTest, OwnedConnectionEndsWithItsOwner) {
  testing_support::TestEngine test;
  engine::Signal<int> signal;
  int unowned = 0;
  int owned = 0;
  auto* owner = &engine::GameObject::Create("Owner");
  signal.Connect([&](int v) { unowned += v; });
  signal.Connect(owner, [&](int v) { owned += v; });
  signal(2);
  engine::Engine::Destroy(*owner);
  // Lets a frame pass after Destroy before raising again: the unowned sum becomes 2 + 3 = 5, the
  // owned one stays at 2.
  test.Frames(1);
  signal(3);
  EXPECT_EQ(unowned, 5);
  EXPECT_EQ(owned, 2);
  EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST(SignalTest, ListenersMayDisconnectAndConnectWhileRaised) {
  engine::Signal<> signal;
  int first = 0;
  int added = 0;
  // Declared before the lambda, which captures it by reference and so reads the id assigned after
  // Connect returns.
  engine::Signal<>::ConnectionId self = 0;
  self = signal.Connect([&] {
    ++first;
    signal.Disconnect(self);
    signal.Connect([&] { ++added; });
  });
  signal();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(added, 0);  // added during the raise: first called by the next one
  signal();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(added, 1);
}

}  // namespace
