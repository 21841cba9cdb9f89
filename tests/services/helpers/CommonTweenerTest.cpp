/*
 * Checks the tween shortcuts by stepping an engine frame by frame and reading the transform back.
 * A tween is started on the panel, frames of 1/60 s are run, and the end value is compared
 * exactly, so the frame counts must cover the whole duration: 30 frames for 0.5 s. Finished tweens
 * are counted in one shared counter, which also shows when a callback did not run.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "services/CommonTweener.h"
#include "support/TestContent.h"

using engine::GameObject;
using engine::Vec3;

namespace {

class CommonTweenerTest : public testing::Test {
 protected:
  testing_support::TestEngine eng;
  GameObject& go = GameObject::Create("Panel");
  int done = 0;
  CommonTweener::Callback Count() {
    return [this] { ++done; };
  }
};

TEST_F(CommonTweenerTest, ScaleAndMovesReachTheirEndsAndCallBack) {
  CommonTweener::TweenScaleTo(go.transform(), 2, Count(), 0.5f);
  CommonTweener::TweenMoveLocalPosition(go.transform(), {1, 2, 3}, Count(), 0.5f);
  // 15 frames are 0.25 s of the 0.5 s. In-sine gives 1 - cos(45 degrees) = 0.293 there, so the
  // scale is about 1.293, where a straight line would give 1.5.
  eng.Frames(15);
  // In-sine is slow at first: half-way in time it is well short of half-way in value.
  EXPECT_LT(go.transform().localScale().x, 1.35f);
  eng.Frames(15);
  EXPECT_EQ(go.transform().localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(go.transform().localPosition(), (Vec3{1, 2, 3}));
  CommonTweener::TweenMovePosition(go.transform(), {4, 5, 6}, nullptr, 0.5f);
  eng.Frames(30);
  EXPECT_EQ(go.transform().position(), (Vec3{4, 5, 6}));
  // Two and not three, because the last tween was given no callback.
  EXPECT_EQ(done, 2);
}

TEST_F(CommonTweenerTest, FromToScaleJumpsFirstThenSprings) {
  CommonTweener::TweenFromToScale(go.transform(), 0, 1, 1.0f, Count());
  // The start value is set by the call itself, before any frame has run.
  EXPECT_EQ(go.transform().localScale(), (Vec3{0, 0, 0}));
  float highest = 0;
  for (int i = 0; i < 60; ++i) {
    eng.Frames(1);
    // The overshoot lasts only some frames, so the peak is gathered over the whole second.
    highest = std::max(highest, go.transform().localScale().x);
  }
  EXPECT_GT(highest, 1.0f);
  EXPECT_EQ(go.transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(done, 1);
}

TEST_F(CommonTweenerTest, TweensHaltWhileTheGameIsPaused) {
  CommonTweener::TweenScaleTo(go.transform(), 3, Count(), 0.2f);
  engine::Time::SetTimeScale(0);
  eng.Frames(30);
  EXPECT_EQ(go.transform().localScale(), (Vec3{1, 1, 1}));
  engine::Time::SetTimeScale(1);
  eng.Frames(12);
  EXPECT_EQ(done, 1);
}

TEST_F(CommonTweenerTest, ShakeLastsHalfASecondAndReturns) {
  // A fixed seed makes the shake offsets the same on each run, so the check after 10 frames is
  // repeatable.
  engine::Random::InitState(3);
  go.transform().SetLocalPosition({5, 5, 0});
  CommonTweener::TweenShakePosition(go.transform(), Count());
  eng.Frames(10);
  EXPECT_NE(go.transform().localPosition(), (Vec3{5, 5, 0}));
  eng.Frames(20);
  EXPECT_EQ(go.transform().localPosition(), (Vec3{5, 5, 0}));
  EXPECT_EQ(done, 1);
}

TEST_F(CommonTweenerTest, KillsDoNotComplete) {
  GameObject& other = GameObject::Create("Other");
  CommonTweener::TweenScaleTo(go.transform(), 2, Count(), 0.5f);
  CommonTweener::TweenScaleTo(other.transform(), 2, Count(), 0.5f);
  eng.Frames(10);
  CommonTweener::KillTween(go.transform());
  Vec3 stopped = go.transform().localScale();
  eng.Frames(30);
  EXPECT_EQ(go.transform().localScale(), stopped);
  EXPECT_EQ(other.transform().localScale(), (Vec3{2, 2, 2}));
  // Only the other panel's tween finished; the killed one must not call back.
  EXPECT_EQ(done, 1);

  CommonTweener::TweenScaleTo(go.transform(), 5, Count(), 0.5f);
  CommonTweener::TweenScaleTo(other.transform(), 5, Count(), 0.5f);
  CommonTweener::KillAllTween();
  eng.Frames(30);
  EXPECT_EQ(other.transform().localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(done, 1);
}

}  // namespace
