// How many corners of a widget show, on the screen itself and through a camera.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/RendererExtensions.h"
#include "support/TestContent.h"

namespace {

using namespace engine;

// Each case gives the expected corner count for three views of one widget. The full and partial
// visibility checks are derived from the same count: 4 means fully visible, above 0 means visible.
struct CornerCase {
  const char* name;
  // Positive y is upwards here, while screen y grows downwards, so {-360, 640} puts the widget's
  // middle on the screen point (0, 0).
  Vec2 anchoredPosition;  // of a 100 x 100 widget from the middle of a 720 x 1280 screen
  bool stretched;
  int onScreen;
  int fromCamera;  // through a camera 1200 units in front of the screen's middle
  int behindCamera;
};

class RendererExtensionsTest : public testing::TestWithParam<CornerCase> {};

TEST_P(RendererExtensionsTest, CountsTheCornersThatShow) {
  const CornerCase& c = GetParam();
  testing_support::TestEngine eng;
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& widget = GameObject::Create("Widget", &canvas.transform());
  auto& rect = widget.AddComponent<RectTransform>();
  rect.anchoredPosition = c.anchoredPosition;
  // The stretched corners lie exactly on the screen's edges, and the expected 4 means that an edge
  // counts as visible.
  if (c.stretched) rect.StretchToParent();

  EXPECT_EQ(RendererExtensions::CountCornersVisibleOnScreen(rect), c.onScreen);
  EXPECT_EQ(RendererExtensions::IsFullyVisibleOnScreen(rect), c.onScreen == 4);
  EXPECT_EQ(RendererExtensions::IsVisibleOnScreen(rect), c.onScreen > 0);

  Camera camera;
  camera.position = {360, 640, -1200};
  EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(rect, camera), c.fromCamera);
  EXPECT_EQ(RendererExtensions::IsFullyVisibleFrom(rect, camera), c.fromCamera == 4);
  EXPECT_EQ(RendererExtensions::IsVisibleFrom(rect, camera), c.fromCamera > 0);
  // A point behind a camera can still project into the picture, so depth has to be checked too;
  // each case expects 0.
  camera.position.z = 10;  // the screen's plane is now behind it
  EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(rect, camera), c.behindCamera);
}

// Over the top left corner only (50, 50) is on the screen, yet the camera counts two. In the
// half-off case a corner 50 past the side is not seen, so the extra one is 50 above the top: the
// camera's view reaches a little past the screen there.
INSTANTIATE_TEST_SUITE_P(Widgets, RendererExtensionsTest,
                         testing::Values(CornerCase{"InTheMiddle", {0, 0}, false, 4, 4, 0},
                                         CornerCase{"FillingTheScreen", {0, 0}, true, 4, 4, 0},
                                         CornerCase{"HalfOffTheRightEdge", {360, 0}, false, 2, 2, 0},
                                         CornerCase{"OverTheTopLeftCorner", {-360, 640}, false, 1, 2, 0},
                                         CornerCase{"OffTheScreen", {1000, 0}, false, 0, 0, 0}),
                         [](const testing::TestParamInfo<CornerCase>& info) { return std::string(info.param.name); });

TEST(RectTransformTest, WorldCornersGoRoundFromTheBottomLeft) {
  testing_support::TestEngine eng;
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& widget = GameObject::Create("Widget", &canvas.transform());
  auto& rect = widget.AddComponent<RectTransform>();
  rect.sizeDelta = {200, 100};
  std::array<Vec3, 4> corners;
  rect.GetWorldCorners(corners);
  // 200 x 100 around (360, 640) spans x 260 to 460 and y 590 to 690. As y grows downwards, the
  // bottom left corner has the larger y.
  EXPECT_EQ(corners[0], (Vec3{260, 690, 0}));
  EXPECT_EQ(corners[1], (Vec3{260, 590, 0}));
  EXPECT_EQ(corners[2], (Vec3{460, 590, 0}));
  EXPECT_EQ(corners[3], (Vec3{460, 690, 0}));
}

}  // namespace
