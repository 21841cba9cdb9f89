/*
 * Checks the curve that each ease gives for progress from 0 to 1. The parameterised tests share
 * one table and check both ends, the midpoint, clamping outside the range and the absence of jumps
 * near the ends. A separate test looks at the inner joints of the bounce curve, which the end
 * checks cannot reach.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/Ease.h"

using engine::Ease;
using engine::Easing;

namespace {

struct EaseCase {
  Ease ease;
  // May lie outside 0 to 1, since the Back and Elastic curves overshoot. Matching In and Out
  // values add up to 1, as InBack's -0.0876975 and OutBack's 1.0876975 do, because one curve
  // mirrors the other.
  float atHalf;
};

class EaseTest : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, StartsAtZeroEndsAtOneAndPassesItsMidpoint) {
  const EaseCase& c = GetParam();
  EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
  EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
  EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
  // Progress outside the tween clamps to its ends.
  EXPECT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.0f);
  EXPECT_EQ(Easing::Evaluate(c.ease, 1.5f), 1.0f);
}

TEST_P(EaseTest, IsContinuousNearBothEnds) {
  const EaseCase& c = GetParam();
  // Looks just inside each end, since a special case for exactly 0 or 1 could hide a jump right
  // beside it.
  EXPECT_NEAR(Easing::Evaluate(c.ease, 1e-4f), 0.0f, 0.01f);
  EXPECT_NEAR(Easing::Evaluate(c.ease, 1 - 1e-4f), 1.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    AllEases, EaseTest,
    testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.2928932f},
                    EaseCase{Ease::OutSine, 0.7071068f}, EaseCase{Ease::InOutSine, 0.5f},
                    EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
                    EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::InCubic, 0.125f},
                    EaseCase{Ease::OutCubic, 0.875f}, EaseCase{Ease::InOutCubic, 0.5f},
                    EaseCase{Ease::InBack, -0.0876975f}, EaseCase{Ease::OutBack, 1.0876975f},
                    EaseCase{Ease::InOutBack, 0.5f}, EaseCase{Ease::InBounce, 0.234375f},
                    EaseCase{Ease::OutBounce, 0.765625f}, EaseCase{Ease::InOutBounce, 0.5f},
                    EaseCase{Ease::InElastic, -0.015625f}, EaseCase{Ease::OutElastic, 1.015625f},
                    EaseCase{Ease::InOutElastic, 0.5f}),
    [](const testing::TestParamInfo<EaseCase>& info) { return std::string(Easing::Name(info.param.ease)); });

TEST(OutBounceTest, IsContinuousWhereItsArcsMeet) {
  // The joints lie at about 0.364, 0.727 and 0.909. Sampling 1e-5 to either side compares two
  // neighbouring arcs, whose values must agree within 1e-3.
  for (float edge : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f}) {
    SCOPED_TRACE(edge);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBounce, edge - 1e-5f), Easing::Evaluate(Ease::OutBounce, edge + 1e-5f),
                1e-3f);
  }
}

}  // namespace
