/*
 * Tests an on-screen frame rate readout, and a helper that attaches callbacks to pointer events.
 * The readout smooths the frame time over many frames and keeps an average rate that decides its
 * colour; pressing it empties the average. The tests feed frames of a chosen length, enough of
 * them for the smoothed value to settle.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Screen.h"
#include "services/EventTriggerAdapter.h"
#include "services/FpsHelper.h"
#include "tests/support/TestContent.h"

namespace {

using namespace engine;

class FpsHelperTest : public testing::Test {
 protected:
  FpsHelper& Make() { return GameObject::Create("Fps").AddComponent<FpsHelper>(); }
  testing_support::TestEngine eng;
};

TEST_F(FpsHelperTest, ReadoutSitsInTheTopLeftAtTheScreensScale) {
  FpsHelper& f = Make();
  EXPECT_EQ(FpsHelper::Instance(), &f);
  EXPECT_EQ(f.ButtonRect(), (Rect{0, 0, 360, 32}));  // 720 / 2, 1280 * 2 / 80
  FpsHelper& later = Make();
  EXPECT_EQ(FpsHelper::Instance(), &later) << "the last one created";
}

TEST_F(FpsHelperTest, SmoothsTheFrameTimeAndAveragesTheRate) {
  FpsHelper& f = Make();
  eng.Frames(200, 1.0f / 60.0f);
  EXPECT_NEAR(f.SmoothedFrameTime(), 1.0f / 60.0f, 1e-5f);
  EXPECT_GT(f.Average(), 55.0f);
  EXPECT_EQ(f.TextColor(), (Color{0, 1, 0, 1})) << "green above 55 on average";

  eng.Frames(400, 1.0f / 30.0f);
  // The average must fall as well, and it still holds the fast frames. Even counted over all 600
  // frames it would be about (200 * 60 + 400 * 30) / 600 = 40, below the limit of 55.
  EXPECT_NEAR(f.SmoothedFrameTime(), 1.0f / 30.0f, 1e-5f);
  EXPECT_LT(f.Average(), 55.0f);
  EXPECT_EQ(f.TextColor(), (Color{1, 0, 0, 1}));
}

TEST_F(FpsHelperTest, PressingTheReadoutStartsTheAverageAgain) {
  FpsHelper& f = Make();
  eng.Frames(100, 1.0f / 30.0f);
  ASSERT_GT(f.Count(), 0);
  Button* button = f.gameObject().GetComponentInChildren<Button>();
  ASSERT_NE(button, nullptr);
  button->Press();
  EXPECT_EQ(f.Count(), 0);
  // With no samples the average reads 0 instead of dividing by zero.
  EXPECT_EQ(f.Average(), 0.0f);
}

TEST(FpsHelperFormat, FixedWidthFields) {
  // Numbers are padded with zeros so the text keeps its width: 5.0 becomes 05.0 and 60 becomes
  // 060.
  EXPECT_EQ(FpsHelper::Format(16.6667f, 60.0f, 59.94f), " 16.7ms 060fps 059.9Avg");
  EXPECT_EQ(FpsHelper::Format(5.0f, 200.0f, 123.46f), " 05.0ms 200fps 123.5Avg");
}

TEST(EventTriggerAdapterTest, CallbackGetsThePointerDataOfItsEventOnly) {
  testing_support::TestEngine eng;
  auto& trigger = GameObject::Create("Area").AddComponent<EventTrigger>();
  std::vector<Vec2> downs;
  EventTriggerAdapter::AddEventTriggerListener(trigger, EventTriggerType::PointerDown,
                                               [&](PointerEventData& d) { downs.push_back(d.position); });
  ASSERT_EQ(trigger.triggers.size(), 1u);
  PointerEventData data;
  data.position = {12, 34};
  // The same data goes through the other event first; the callback must not see it.
  trigger.OnPointerUp(data);
  trigger.OnPointerDown(data);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0], (Vec2{12, 34}));
}

}  // namespace
