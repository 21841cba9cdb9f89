#include "platform/render/Camera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The game's view: above and behind the heroine, tilted down.
Camera TopDownCamera() {
  Camera cam;
  cam.position = {2, 14, -9};
  cam.rotation = Quat::Euler(55, 10, 0);
  cam.fieldOfView = 40;
  cam.viewportSize = {720, 1280};
  return cam;
}

TEST(Camera, PointAheadProjectsToTheCentreAtItsDistance) {
  Camera cam;
  Vec3 s = cam.WorldToScreen({0, 0, 10});
  EXPECT_NEAR(s.x, 360, 1e-3f);
  EXPECT_NEAR(s.y, 640, 1e-3f);
  EXPECT_NEAR(s.z, 10, 1e-4f);
}

TEST(Camera, ScreenAxesFollowTheWorld) {
  Camera cam;
  Vec3 up = cam.WorldToScreen({0, 1, 10});
  Vec3 right = cam.WorldToScreen({1, 0, 10});
  EXPECT_LT(up.y, 640);  // y grows downwards on screen
  EXPECT_GT(right.x, 360);
  // The top edge of the view at depth d is d * tan(fov / 2) above the axis.
  float top = 10 * std::tan(30 * kDeg2Rad);
  EXPECT_NEAR(cam.WorldToScreen({0, top, 10}).y, 0, 1e-2f);
}

TEST(Camera, PointBehindIsReportedWithNegativeDepth) {
  Camera cam = TopDownCamera();
  Vec3 behind = cam.position - cam.rotation * Vec3::Forward() * 5;
  EXPECT_LT(cam.WorldToScreen(behind).z, 0);
}

TEST(Camera, GroundPointRoundTripsThroughTheScreen) {
  Camera cam = TopDownCamera();
  const Vec3 points[] = {{0, 0, 0}, {3, 0, 2}, {-4, 0, 6}, {1.5f, 0, -2}};
  for (Vec3 p : points) {
    Vec3 s = cam.WorldToScreen(p);
    ASSERT_GT(s.z, 0);
    std::optional<Vec3> g = cam.ScreenToGroundPoint({s.x, s.y});
    ASSERT_TRUE(g.has_value());
    EXPECT_NEAR(g->x, p.x, 1e-3f);
    EXPECT_NEAR(g->y, 0, 1e-4f);
    EXPECT_NEAR(g->z, p.z, 1e-3f);
  }
  std::optional<Vec3> raised = cam.ScreenToGroundPoint(
      {cam.WorldToScreen({1, 2, 3}).x, cam.WorldToScreen({1, 2, 3}).y}, 2);
  ASSERT_TRUE(raised.has_value());
  EXPECT_NEAR(raised->x, 1, 1e-3f);
  EXPECT_NEAR(raised->z, 3, 1e-3f);
}

TEST(Camera, RayStartsOnTheNearPlaneAndMissesGroundAboveTheHorizon) {
  Camera cam;  // looking straight ahead from the origin height 0
  cam.position = {0, 5, 0};
  Camera::Ray ray = cam.ScreenToWorldRay({360, 640});
  EXPECT_NEAR(ray.origin.z, cam.nearClip, 1e-5f);
  EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-5f);
  EXPECT_FALSE(cam.ScreenToGroundPoint({360, 100}).has_value());  // above the horizon
  EXPECT_FALSE(cam.ScreenToGroundPoint({360, 640}).has_value());  // parallel to the ground
  EXPECT_TRUE(cam.ScreenToGroundPoint({360, 1200}).has_value());
}

}  // namespace
}  // namespace engine
