/*
 * Checks how anchors, transforms, canvas scaling and the safe area turn into screen rectangles.
 * The anchor table calls Compute directly with a made-up parent, while the other tests build a
 * canvas and read ScreenRect, which takes in the scale and offset of the parents. Anchors, pivots
 * and anchored positions count upwards from the bottom left, but the resulting rectangles have y
 * down from the top left.
 */
#include <gtest/gtest.h>

#include "platform/ui/SafeArea.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace ui_test {
namespace {

// Compares side by side with a small tolerance, so a failure names the side that is off.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// In CentredMovedUpRight the anchor point is the parent's centre (300, 500). Moving it 10 right
// and 20 up gives (310, 480), and a 100 x 50 box with its pivot in the middle then starts at (260,
// 455).
struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // in a parent at (100, 200) of 400 x 600, scale 1, y down
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class RectLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayoutTest, ComputesScreenRectFromAnchorsAndPivot) {
  // The engine has to exist before the object is created; no screen or canvas is needed for
  // Compute.
  testing_support::TestEngine eng;
  const LayoutCase& c = GetParam();
  GameObject& go = GameObject::Create("w");
  auto& rt = go.AddComponent<RectTransform>();
  rt.anchorMin = c.anchorMin;
  rt.anchorMax = c.anchorMax;
  rt.pivot = c.pivot;
  rt.anchoredPosition = c.anchoredPosition;
  rt.sizeDelta = c.sizeDelta;
  ExpectRect(rt.Compute({100, 200, 400, 600}, {1, 1}).rect, c.expected);
}

// With anchors apart, sizeDelta is added to the span between them: StretchInset gets 400 - 40 by
// 600 - 60, and the centred pivot splits the loss evenly, giving (120, 230). BottomHalf spans
// anchors 0 to 0.5 counted from the bottom, so it is the lower 300 units, starting at y 500.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayoutTest,
    ::testing::Values(
        LayoutCase{"CentredFixedSize", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 475, 100, 50}},
        LayoutCase{"CentredMovedUpRight", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {260, 455, 100, 50}},
        LayoutCase{"StretchFull", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 400, 600}},
        LayoutCase{"StretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {120, 230, 360, 540}},
        LayoutCase{"TopLeftPivotTopLeft", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {80, 40}, {105, 205, 80, 40}},
        LayoutCase{"BottomRightPivotBottomRight", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {80, 40}, {420, 760, 80, 40}},
        LayoutCase{"TopStretchBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {100, 200, 400, 100}},
        LayoutCase{"BottomHalf", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 500, 400, 300}},
        LayoutCase{"PivotCornerOnCentre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {300, 450, 100, 50}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(RectLayout, TransformOffsetsAndScalesAroundThePivotAndPassesScaleDown) {
  UiWorld w;
  GameObject& canvas = w.MakeCanvas("Canvas");
  GameObject& panel = w.MakeBox("Panel", canvas, {100, 100, 200, 200});
  // A slide moves the transform, not the layout: it shows in the rectangle all the same.
  panel.transform().SetLocalPosition({0, 50, 0});
  // Local y counts upwards, so +50 takes the top edge from 100 to 50.
  ExpectRect(panel.GetComponent<RectTransform>()->ScreenRect(), {100, 50, 200, 200});

  panel.transform().SetLocalPosition({0, 0, 0});
  panel.transform().SetLocalScale({0.5f, 0.5f, 1});
  ExpectRect(panel.GetComponent<RectTransform>()->ScreenRect(), {100, 100, 100, 100});  // pivot top-left stays

  GameObject& child = w.MakeBox("Child", panel, {20, 20, 40, 40});
  // The child's offset and size are both halved by the panel's scale: 100 + 20 * 0.5 = 110, and 40
  // * 0.5 = 20.
  ExpectRect(child.GetComponent<RectTransform>()->ScreenRect(), {110, 110, 20, 20});
}

// The reference size is 720 x 1280. Match 0 takes the width ratio, 1 the height ratio, and values
// between blend them as powers: ratios of 2 and 1 at 0.5 give the square root of 2, not the mean
// of 1.5.
TEST(CanvasScaler, MatchesWidthHeightOrBlend) {
  struct Case {
    const char* name;
    Vec2 screen;
    float match;
    float expected;
  };
  const Case cases[] = {
      {"ReferenceSize", {720, 1280}, 0.5f, 1},
      {"HalfSizeMatchWidth", {360, 640}, 0, 0.5f},
      {"WiderMatchWidth", {1440, 1280}, 0, 2},
      {"WiderMatchHeight", {1440, 1280}, 1, 1},
      {"WiderBlend", {1440, 1280}, 0.5f, 1.41421356f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld w;
    w.screen.SetClosedLogicalSize(c.screen);
    auto* canvas = w.MakeCanvas("Canvas").GetComponent<Canvas>();
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4f);
    GameObject& box = w.MakeBox("Box", canvas->gameObject(), {10, 10, 100, 100});
    // The scale must apply to the position as well as the size, so both are checked.
    Rect r = box.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.width, 100 * c.expected, 1e-3f);
    EXPECT_NEAR(r.x, 10 * c.expected, 1e-3f);
  }
}

// The safe area leaves out 80 units at the top and 40 at the bottom. The panel has to fit before
// any frame has run, and one frame must be enough to follow the later change to the full screen.
TEST(SafeAreaPanel, CoversTheSafeAreaAndFollowsItsChanges) {
  UiWorld w;
  w.screen.SetSafeArea({0, 80, 720, 1160});  // a notch at the top, a bar at the bottom
  GameObject& canvas = w.MakeCanvas("Canvas");
  GameObject& panel = GameObject::Create("Panel", &canvas.transform());
  panel.AddComponent<RectTransform>();
  panel.AddComponent<SafeArea>();
  ExpectRect(panel.GetComponent<RectTransform>()->ScreenRect(), {0, 80, 720, 1160});

  w.screen.ClearSafeArea();
  w.Frame();
  ExpectRect(panel.GetComponent<RectTransform>()->ScreenRect(), {0, 0, 720, 1280});
}

// The children are shifted, while the content's own rectangle stays full screen. The shift happens
// once: when the top inset later grows to 100, the row stays at 80 and moves neither to 100 nor to
// 180.
TEST(SafeAreaPanel, ScrollingContentMovesChildrenDownByTheTopInsetOnce) {
  UiWorld w;
  w.screen.SetSafeArea({0, 80, 720, 1200});
  GameObject& canvas = w.MakeCanvas("Canvas");
  GameObject& content = GameObject::Create("Content", &canvas.transform());
  content.AddComponent<RectTransform>().StretchToParent();
  GameObject& row = w.MakeBox("Row", content, {0, 0, 720, 100});
  content.SetActive(false);  // so the field is set before the component's first step
  content.AddComponent<SafeArea>().isScrollingContent = true;
  content.SetActive(true);
  EXPECT_NEAR(row.GetComponent<RectTransform>()->ScreenRect().y, 80, 1e-3f);

  w.screen.SetSafeArea({0, 100, 720, 1180});
  // These frames give the component the chance to react to the new inset, so the unchanged row is
  // a real result.
  w.Frames(2);
  EXPECT_NEAR(row.GetComponent<RectTransform>()->ScreenRect().y, 80, 1e-3f);
  ExpectRect(content.GetComponent<RectTransform>()->ScreenRect(), {0, 0, 720, 1280});
}

}  // namespace
}  // namespace ui_test
