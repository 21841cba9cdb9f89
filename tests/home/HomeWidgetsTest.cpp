// The small widgets: the glow of an offer button turns only while animated.
#include <gtest/gtest.h>

#include "home/HomeDecorations.h"
#include "tests/support/TestContent.h"

namespace {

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
    // Thirty frames of 1/60 s make half a second, so 15 degrees means 30 degrees a second; the 0.5
    // tolerance is one frame's turn.
    if (animate) EXPECT_NEAR(z, 15.0f, 0.5f);
    else EXPECT_EQ(z, 0.0f);
    // The first pass's objects go, and a frame runs, before the second pass creates another Pack.
    engine::Destroy(go);
    eng.Frames(1);
  }
}

}  // namespace
