// The small widgets: the health bar's fill and colour, the glow that turns only while animated.
#include <gtest/gtest.h>

#include "home/Billboard.h"
#include "home/HomeDecorations.h"
#include "tests/support/TestContent.h"

namespace {

struct BarCase {
  const char* name;
  friend void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }
  float hp, max;
  float fill;  // as the image holds it
  engine::Color color;
};

class BillboardTest : public testing::TestWithParam<BarCase> {};

TEST_P(BillboardTest, FillAndColourFollowHealth) {
  const BarCase& c = GetParam();
  testing_support::TestEngine eng;
  engine::GameObject& go = engine::GameObject::Create("HealthUI");
  auto& bar = engine::GameObject::Create("Bar", &go.transform()).AddComponent<engine::Image>();
  auto& board = go.AddComponent<Billboard>();
  board.healthBar = &bar;
  board.HealthBarFiller(c.hp, c.max);
  EXPECT_FLOAT_EQ(bar.fillAmount, c.fill);
  EXPECT_NEAR(bar.color.r, c.color.r, 1e-5);
  EXPECT_NEAR(bar.color.g, c.color.g, 1e-5);
  EXPECT_EQ(bar.color.b, 0);
  EXPECT_EQ(bar.color.a, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, BillboardTest,
    testing::Values(BarCase{"Half", 50, 100, 0.5f, {0.5f, 0.5f, 0, 1}},
                    BarCase{"Overfull", 120, 100, 1.0f, {0, 1, 0, 1}},
                    BarCase{"BelowZero", -5, 100, 0.0f, {1, 0, 0, 1}},
                    BarCase{"NoMaximumShowsEmpty", 10, 0, 0.0f, {1, 0, 0, 1}}),
    [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST(HomeWidgetsTest, HealthPointsAreCountedInTens) {
  EXPECT_TRUE(Billboard::DisplayHealthPoint(30, 3));
  EXPECT_FALSE(Billboard::DisplayHealthPoint(30.5f, 3));
}

TEST(HomeWidgetsTest, TheGlowTurnsOnlyWhileAnimated) {
  testing_support::TestEngine eng;
  for (bool animate : {true, false}) {
    engine::GameObject& go = engine::GameObject::Create("Pack");
    auto& glow = engine::GameObject::Create("Glow", &go.transform()).AddComponent<engine::Image>();
    auto& pack = go.AddComponent<ButtonPackUI>();
    pack.glowImg = &glow;
    pack.isAnimate = animate;
    eng.Frames(30, 1.0f / 60);
    const float z = glow.transform().localRotation().EulerAngles().z;
    if (animate) EXPECT_NEAR(z, 15.0f, 0.5f);
    else EXPECT_EQ(z, 0.0f);
    engine::Destroy(go);
    eng.Frames(1);
  }
}

}  // namespace
