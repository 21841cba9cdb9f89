// Turns the drawing API's shapes into outlines and triangles for SDL_RenderGeometry. Pure geometry
// in logical pixels (y down), so the shapes can be checked without a renderer.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/RenderTypes.h"

namespace engine {

class Tessellator {
 public:
  // Segments for an arc of `sweepDegrees` whose chords stay within a quarter pixel of the curve.
  static int ArcSegments(float radius, float sweepDegrees);
  // Screen direction of an angle in RadialFill's convention (0 = up, growing clockwise).
  static Vec2 Direction(float degrees);
  // Outline of a rounded rectangle, radius already clamped to half the shorter side.
  static std::vector<Vec2> RoundedRect(Rect rect, float radius);
  // Points along an arc from the fill's start angle through its amount, both ends included;
  // segments <= 0 picks them from the radius.
  static std::vector<Vec2> Arc(Vec2 center, float radius, RadialFill fill, int segments = 0);
  // Fan outline of the part of `rect` swept by `fill` around the rect's centre: the centre first,
  // then the boundary points in sweep order. Empty when nothing is swept.
  static std::vector<Vec2> RadialRect(Rect rect, RadialFill fill);
  // Triangle indices (three per triangle) for a simple polygon of either winding, convex or not.
  // A self-intersecting remainder that no ear can be cut from is fanned, so something is drawn.
  static std::vector<int> Triangulate(std::span<const Vec2> polygon);
  static float SignedArea(std::span<const Vec2> polygon);
  static bool IsConvex(std::span<const Vec2> polygon);
};

}  // namespace engine
