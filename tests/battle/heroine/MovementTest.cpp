// Walking: the input threshold, the camera-relative direction, the blend parameters against a
// target, staying on the floor, and standing still while she is not live.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "tests/battle/heroine/HeroTestSupport.h"

namespace hero_test {
namespace {

// Checks walking in two ways. Some tests start a run, hold an input and let frames and physics
// move her, then compare positions; the blend and facing tests call Movement directly, without a
// run, and read the animator or the model's angles. Distance checks let 6 frames pass before
// taking the start point, then measure 30 frames, half a second. The case tables carry the input
// with the expected outcome, and their names become the test names.
struct InputCase {
  const char* name;
  float h, v;
  bool walks;
};

class WalkThresholdTest : public testing::TestWithParam<InputCase> {};

TEST_P(WalkThresholdTest, WalksOnlyAboveATenthOfFullInput) {
  const InputCase& c = GetParam();
  HeroWorld w;
  w.StartRun();
  PlayerMovement& m = *w.hero->playerMovement;
  m.SetInput(c.h, c.v);
  // Once under way she is drawn moving at her speed in every frame (between her fixed steps).
  w.eng.Frames(6);
  // Taken after the warm-up frames, so the delay before her first step does not shorten the
  // measured distance.
  const engine::Vec3 start = w.hero->transform().position();
  w.eng.Frames(30);
  const float moved = engine::Vec3::Distance(start, w.hero->transform().position());
  if (c.walks) {
    // Unit direction at 4 units a second for half a second.
    EXPECT_NEAR(moved, 2.0f, 0.01f);
  } else {
    EXPECT_LT(moved, 1e-4f);
  }
}

// The limit applies to the squared length of the input: 0.3 and 0.2 give 0.13, above 0.1, while
// 0.2 and 0.2 give 0.08. A limit of 0.1 on the length itself would let the second case walk too,
// as its length is 0.28.
INSTANTIATE_TEST_SUITE_P(Inputs, WalkThresholdTest,
                         testing::Values(InputCase{"Point13Walks", 0.3f, 0.2f, true},
                                         InputCase{"Point08Stands", 0.2f, 0.2f, false},
                                         InputCase{"FullStickWalks", 0, 1, true}),
                         [](const testing::TestParamInfo<InputCase>& i) { return std::string(i.param.name); });

TEST(MovementTest, DirectionTurnsWithTheCameraYaw) {
  HeroWorld w;
  auto& cam = engine::GameObject::Create("Camera");
  cam.AddComponent<engine::CameraRig>();
  // With a yaw of 90, stick forward becomes world +x. The 40 degree pitch must not shorten the
  // step, so the full 2 units are still expected.
  cam.transform().SetEulerAngles({40, 90, 0});
  w.StartRun();
  w.hero->playerMovement->SetInput(0, 1);
  w.eng.Frames(6);
  const engine::Vec3 start = w.hero->transform().position();
  w.eng.Frames(30);
  const engine::Vec3 p = w.hero->transform().position() - start;
  EXPECT_NEAR(p.x, 2.0f, 0.01f);
  EXPECT_NEAR(p.z, 0.0f, 0.01f);
}

TEST(MovementTest, StaysOnTheFloorAndStandsStillWhileNotLive) {
  HeroWorld w;
  PlayerMovement& m = *w.hero->playerMovement;
  // Stays held for the whole test, so when she stands still it is her state that stops her and not
  // a missing input.
  m.SetInput(1, 0);
  w.eng.Frames(10);
  EXPECT_TRUE(w.hero->GetComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_EQ(w.hero->transform().position(), engine::Vec3{});
  w.StartRun();
  EXPECT_FALSE(w.hero->GetComponent<engine::Rigidbody>()->isKinematic);
  w.hero->transform().SetPosition({0, 2, 0});
  // Two frames of gravity would lower her by less than 0.01 units, so reaching exactly 0 means she
  // is put on the floor rather than falling to it.
  w.eng.Frames(2);
  EXPECT_EQ(w.hero->transform().position().y, 0);
  w.game->GamePause();
  w.eng.Frames(1);
  const engine::Vec3 paused = w.hero->transform().position();
  w.eng.Frames(10);
  EXPECT_EQ(w.hero->transform().position(), paused);
}

TEST(MovementTest, WallsStopHer) {
  HeroWorld w;
  w.Wall({0, 1, 2}, {10, 2, 1});
  w.StartRun();
  w.hero->playerMovement->SetInput(0, 1);
  w.eng.Frames(120);
  // The wall is centred at z 2 and 1 deep, so its near face is at 1.5, and she must stop at least
  // 0.4 short of it. Unblocked, 120 frames at 4 units a second would take her to about 8.
  EXPECT_LT(w.hero->transform().position().z, 1.5f - 0.4f);
}

struct BlendCase {
  const char* name;
  float h, v;
  float forward, sideways;
};

class BlendTest : public testing::TestWithParam<BlendCase> {};

TEST_P(BlendTest, ForwardFlipsAtTheAngleThreshold) {
  const BlendCase& c = GetParam();
  HeroWorld w;
  PlayerMovement& m = *w.hero->playerMovement;
  m.animator = engine::Ref<engine::Animator>(&m.playerModel->AddComponent<engine::Animator>());
  auto& target = engine::GameObject::Create("Target");
  target.transform().SetPosition({0, 0, 5});
  w.eng.Frames(1);
  m.SetInput(c.h, c.v);
  // No run has been started; the direct call computes the blend once from this input and target.
  m.Movement(true, &target.transform());
  EXPECT_NEAR(m.animator->GetFloat("forward"), c.forward, 1e-4f);
  EXPECT_NEAR(m.animator->GetFloat("sideways"), c.sideways, 1e-4f);
}

// The target lies along +z, so z input feeds forward and x input feeds sideways. 0.6 and 0.8 give
// a sideways of 0.6 and a forward of size 0.8 with its sign flipped. 0.1 and 0.1 fall below the
// walking limit, so both parameters are 0.
INSTANTIATE_TEST_SUITE_P(Angles, BlendTest,
                         testing::Values(BlendCase{"StraightAway", 0, -1, -1, 0}, BlendCase{"Across", 1, 0, 0, 1},
                                         BlendCase{"Towards", 0.6f, 0.8f, -0.8f, 0.6f},
                                         BlendCase{"StandingStill", 0.1f, 0.1f, 0, 0}),
                         [](const testing::TestParamInfo<BlendCase>& i) { return std::string(i.param.name); });

TEST(MovementTest, FacesTheWalkWithoutATargetAndTheTargetWithOne) {
  HeroWorld w;
  PlayerMovement& m = *w.hero->playerMovement;
  w.eng.Frames(1);
  m.SetInput(1, 0);
  m.Movement(false, nullptr);
  // One call is enough here: without a target the model takes the walking direction at once.
  EXPECT_NEAR(m.playerModel->transform().eulerAngles().y, 90, 0.01f);
  auto& target = engine::GameObject::Create("Target");
  target.transform().SetPosition({0, 3, -5});
  m.SetInput(0, 0);
  // Facing a target is given 30 calls, with a frame before each, to turn from 90 to 180 degrees.
  for (int i = 0; i < 30; ++i) {
    w.eng.Frames(1);
    m.Movement(true, &target.transform());
  }
  const engine::Vec3 e = m.playerModel->transform().eulerAngles();
  // The target is 3 up and 5 away, which would tilt her by about 31 degrees if its height were not
  // left out.
  EXPECT_NEAR(e.y, 180, 0.5f);
  EXPECT_NEAR(e.x, 0, 1e-3f);  // she only turns about the vertical axis
}

}  // namespace
}  // namespace hero_test
