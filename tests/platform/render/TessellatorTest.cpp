/*
 * Checks polygon triangulation, convexity, radial fills and rounded rectangles by geometry rather
 * than by exact vertex lists, so the order of triangles or points may change without breaking a
 * test. Outlines are triangulated in both windings and the summed triangle area is compared with
 * the polygon's own. Radial fans are turned into index triples so that the same area helper can
 * measure them, and a probe point shows that the swept part lies on the right side.
 */
#include "platform/render/Tessellator.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Takes half the absolute cross product of two edges for each index triple. Because each triangle
// counts as positive, overlapping triangles add up instead of cancelling, which is what lets the
// area comparison notice them.
float TrianglesArea(std::span<const Vec2> pts, const std::vector<int>& idx) {
  float area = 0;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    Vec2 a = pts[idx[i]], b = pts[idx[i + 1]], c = pts[idx[i + 2]];
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
  }
  return area;
}

struct PolygonCase {
  const char* name;
  std::vector<Vec2> points;
};
// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const PolygonCase& c, std::ostream* os) { *os << c.name; }

class Triangulate : public ::testing::TestWithParam<PolygonCase> {};

// Triangles that overlap or leak outside the outline give an area other than the polygon's.
TEST_P(Triangulate, CoversThePolygonExactlyInBothWindings) {
  std::vector<Vec2> pts = GetParam().points;
  // The first pass uses the points as listed and the second uses them reversed. SignedArea goes
  // through fabs because reversing an outline flips the sign of its area.
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<int> idx = Tessellator::Triangulate(pts);
    // A simple polygon with n corners splits into n - 2 triangles. The collinearEdge case has 5
    // points and so needs 3 triangles, or 9 indices: the midpoint on the straight edge may not be
    // dropped.
    ASSERT_EQ(idx.size(), 3 * (pts.size() - 2));
    EXPECT_NEAR(TrianglesArea(pts, idx), std::fabs(Tessellator::SignedArea(pts)), 1e-3f) << GetParam().name;
    std::reverse(pts.begin(), pts.end());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Triangulate,
    ::testing::Values(
        PolygonCase{"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        PolygonCase{"lShape", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}},
        PolygonCase{"arrow", {{0, 0}, {5, 3}, {10, 0}, {5, 10}}},
        PolygonCase{"comb", {{0, 0}, {2, 0}, {2, 8}, {4, 8}, {4, 0}, {6, 0}, {6, 8}, {8, 8}, {8, 0}, {10, 0}, {10, 10}, {0, 10}}},
        PolygonCase{"collinearEdge", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}},
        PolygonCase{"star", {{5, 0}, {6, 4}, {10, 4}, {7, 6}, {8, 10}, {5, 7}, {2, 10}, {3, 6}, {0, 4}, {4, 4}}}),
    [](const ::testing::TestParamInfo<PolygonCase>& info) { return std::string(info.param.name); });

TEST(Tessellator, ConvexityOfShapes) {
  std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  std::vector<Vec2> l{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
  EXPECT_TRUE(Tessellator::IsConvex(square));
  EXPECT_FALSE(Tessellator::IsConvex(l));
}

struct RadialCase {
  const char* name;
  Rect rect;
  RadialFill fill;
  // Share of the rect's area, which need not equal the share of the turn. In a 10x10 square an
  // eighth of a turn from the top covers the triangle (5,5), (5,0), (10,0), an area of 12.5 or
  // 0.125 of 100. In a 20x10 rect the same 45 degrees would cover only 12.5 of 200.
  float areaFraction;
  Vec2 inside;  // a point that must be covered
};
// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const RadialCase& c, std::ostream* os) { *os << c.name; }

class RadialRect : public ::testing::TestWithParam<RadialCase> {};

// Tests p against the triangles formed by point 0 and each neighbouring pair. The point is inside
// when the three edge cross products do not differ in sign, so either winding works and a point on
// an edge counts as covered.
bool FanCovers(const std::vector<Vec2>& fan, Vec2 p) {
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    Vec2 a = fan[0], b = fan[i], c = fan[i + 1];
    float d1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    float d2 = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
    float d3 = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

TEST_P(RadialRect, SweepsTheRightPartOfTheRect) {
  const RadialCase& c = GetParam();
  std::vector<Vec2> fan = Tessellator::RadialRect(c.rect, c.fill);
  ASSERT_GE(fan.size(), 3u);
  std::vector<int> idx;
  // Expands the fan into triples around point 0; five points give 0 1 2, 0 2 3, 0 3 4.
  for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  EXPECT_NEAR(TrianglesArea(fan, idx), c.areaFraction * c.rect.width * c.rect.height, 0.05f);
  EXPECT_TRUE(FanCovers(fan, c.inside));
}

// Screen angles: 0 is up, 90 is right; y grows downwards.
INSTANTIATE_TEST_SUITE_P(
    Fills, RadialRect,
    ::testing::Values(
        RadialCase{"quarterFromTopClockwise", {0, 0, 20, 10}, {0, 0.25f, true}, 0.25f, {15, 2}},
        RadialCase{"quarterFromTopCounter", {0, 0, 20, 10}, {0, 0.25f, false}, 0.25f, {5, 2}},
        RadialCase{"halfFromRight", {0, 0, 10, 10}, {90, 0.5f, true}, 0.5f, {5, 8}},
        RadialCase{"eighthOfSquare", {0, 0, 10, 10}, {0, 0.125f, true}, 0.125f, {7, 1}},
        RadialCase{"threeQuarters", {10, 10, 20, 20}, {0, 0.75f, true}, 0.75f, {12, 28}},
        RadialCase{"full", {0, 0, 30, 10}, {45, 1, true}, 1.0f, {1, 1}}),
    [](const ::testing::TestParamInfo<RadialCase>& info) { return std::string(info.param.name); });

// A fill amount of zero must give an empty list, not a degenerate fan with no area.
TEST(Tessellator, NothingSweptGivesNoFan) {
  EXPECT_TRUE(Tessellator::RadialRect({0, 0, 10, 10}, {0, 0, true}).empty());
}

TEST(Tessellator, RoundedRectStaysInsideItsRect) {
  Rect r{10, 20, 100, 40};
  // The small slack on each side absorbs float rounding in the corner points.
  for (Vec2 p : Tessellator::RoundedRect(r, 12)) {
    EXPECT_GE(p.x, r.x - 1e-3f);
    EXPECT_LE(p.x, r.x + r.width + 1e-3f);
    EXPECT_GE(p.y, r.y - 1e-3f);
    EXPECT_LE(p.y, r.y + r.height + 1e-3f);
  }
}

}  // namespace
}  // namespace engine
