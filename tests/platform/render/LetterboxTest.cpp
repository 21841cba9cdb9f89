/*
 * Tests fitting a logical canvas into a window with one scale for both axes and equal bars on the
 * two opposite sides left over. Each table row gives a window, the scale and offset expected for a
 * 720x1280 canvas, and one point in both coordinate systems, which is converted there and back. A
 * window without any size is tested apart, as it has no meaningful fit.
 */
#include "platform/render/Letterbox.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
namespace {

struct BoxCase {
  const char* name;
  Vec2 window;
  float scale;
  Vec2 offset;
  Vec2 windowPoint;
  Vec2 logicalPoint;
};
// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class LetterboxFit : public ::testing::TestWithParam<BoxCase> {};

// The way back starts from the computed point and not from the table, so the rounding of entries
// such as -777.7778 doesn't add to the error.
TEST_P(LetterboxFit, MapsWindowPointsToTheLogicalCanvas) {
  const BoxCase& c = GetParam();
  Letterbox box = Letterbox::Fit({720, 1280}, c.window);
  EXPECT_FLOAT_EQ(box.scale, c.scale);
  EXPECT_FLOAT_EQ(box.offset.x, c.offset.x);
  EXPECT_FLOAT_EQ(box.offset.y, c.offset.y);
  Vec2 logical = box.WindowToLogical(c.windowPoint);
  EXPECT_NEAR(logical.x, c.logicalPoint.x, 1e-3f);
  EXPECT_NEAR(logical.y, c.logicalPoint.y, 1e-3f);
  Vec2 back = box.LogicalToWindow(logical);
  EXPECT_NEAR(back.x, c.windowPoint.x, 1e-3f);
  EXPECT_NEAR(back.y, c.windowPoint.y, 1e-3f);
}

// The scale is the smaller of the two ratios. For tallWindow these are 720 / 720 = 1 and 2000 /
// 1280 = 1.5625, so the scale is 1 and (2000 - 1280) / 2 = 360 is left above. For squareWindow
// 1000 / 1280 = 0.78125 wins, the canvas is 562.5 wide and 218.75 is left on each side.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    ::testing::Values(
        BoxCase{"sameSize", {720, 1280}, 1, {0, 0}, {100, 200}, {100, 200}},
        BoxCase{"largerPortrait", {1080, 1920}, 1.5f, {0, 0}, {540, 960}, {360, 640}},
        BoxCase{"largerPortraitCorner", {1080, 1920}, 1.5f, {0, 0}, {1080, 1920}, {720, 1280}},
        // Landscape: the canvas is 405 wide, centred, with bars left and right.
        BoxCase{"landscapeCentre", {1280, 720}, 0.5625f, {437.5f, 0}, {640, 360}, {360, 640}},
        BoxCase{"landscapeCanvasLeftEdge", {1280, 720}, 0.5625f, {437.5f, 0}, {437.5f, 720}, {0, 1280}},
        BoxCase{"landscapeLeftBar", {1280, 720}, 0.5625f, {437.5f, 0}, {0, 0}, {-777.7778f, 0}},
        // Wider than 9:16 but portrait: bars above and below.
        BoxCase{"squareWindow", {1000, 1000}, 0.78125f, {218.75f, 0}, {500, 500}, {360, 640}},
        BoxCase{"tallWindow", {720, 2000}, 1, {0, 360}, {0, 360}, {0, 0}}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// Both ratios are 0 here, and dividing by such a scale would give infinity or NaN. Only a finite
// result is asked for, no particular point.
TEST(Letterbox, ZeroSizedWindowStaysFinite) {
  Letterbox box = Letterbox::Fit({720, 1280}, {0, 0});
  Vec2 p = box.WindowToLogical({10, 10});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace engine
