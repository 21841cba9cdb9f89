/*
 * Computes point outlines for rounded rectangles, arcs and partly swept rectangles, and cuts
 * polygons into index triples. Direction and AngleOf are inverses of each other and share one
 * angle convention, so a corner's angle can be compared with a fill's start angle. ArcSegments
 * picks the chord count for curves, and Triangulate asks SignedArea for the winding before it
 * cuts. The functions keep no state, so they can be called in any order.
 */
#include "platform/render/Tessellator.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Twice the signed area of triangle o, a, b. With y down, a positive result means the path o, a, b
// turns clockwise on screen: (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Angle of a screen direction in RadialFill's convention, in [0, 360).
float AngleOf(Vec2 d) {
  // The swapped and negated arguments put zero at up and make angles grow clockwise. Right, (1,0),
  // gives 90; left, (-1,0), gives -90, which the next line lifts to 270.
  float a = std::atan2(d.x, -d.y) * kRad2Deg;
  return a < 0 ? a + 360 : a;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Counter-clockwise in the y-up sense (positive cross); points on an edge count as inside so that
  // an ear never swallows a vertex lying on its cut.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

int Tessellator::ArcSegments(float radius, float sweepDegrees) {
  float sweep = std::fabs(sweepDegrees) * kDeg2Rad;
  // Written as negated comparisons so that NaN also takes this exit. The result is at least 1,
  // which lets callers divide by it.
  if (!(radius > 0) || !(sweep > 0)) return 1;
  constexpr float kMaxError = 0.25f;
  // A chord spanning angle s strays from the circle by radius * (1 - cos(s / 2)); this solves that
  // for s. Radius 10 gives a step of about 0.448 radians, so a 90 degree arc needs 4 segments. For
  // tiny radii the acos argument could drop below -1, hence the separate branch.
  float step = radius <= kMaxError ? kPi : 2 * std::acos(1 - kMaxError / radius);
  int segments = static_cast<int>(std::ceil(sweep / step));
  int minimum = std::max(1, static_cast<int>(std::ceil(sweep / (kPi / 4))));  // at least 8 per turn
  return std::clamp(segments, minimum, 512);
}

Vec2 Tessellator::Direction(float degrees) {
  float r = degrees * kDeg2Rad;
  return {std::sin(r), -std::cos(r)};
}

std::vector<Vec2> Tessellator::RoundedRect(Rect rect, float radius) {
  std::vector<Vec2> points;
  int n = ArcSegments(radius, 90);
  // Corner centres clockwise on screen from the top-right, each arc sweeping 90 degrees.
  const Vec2 centers[4] = {{rect.x + rect.width - radius, rect.y + radius},
                           {rect.x + rect.width - radius, rect.y + rect.height - radius},
                           {rect.x + radius, rect.y + rect.height - radius},
                           {rect.x + radius, rect.y + radius}};
  points.reserve(4 * (n + 1));
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= n; ++i) {
      // Corner 0 runs from straight above its centre to straight right of it, and the next corner
      // starts at that same angle, so the straight sides appear between one arc's last point and
      // the next arc's first. With radius 0 each corner yields two equal points.
      points.push_back(centers[corner] + Direction(corner * 90.0f + 90.0f * i / n) * radius);
    }
  }
  return points;
}

std::vector<Vec2> Tessellator::Arc(Vec2 center, float radius, RadialFill fill, int segments) {
  // The sign carries the direction: a quarter fill gives 90 clockwise and -90 the other way.
  // ArcSegments takes the absolute value, so both get the same number of segments.
  float sweep = Mathf::Clamp01(fill.amount) * 360.0f * (fill.clockwise ? 1.0f : -1.0f);
  int n = segments > 0 ? segments : ArcSegments(radius, sweep);
  std::vector<Vec2> points;
  points.reserve(n + 1);
  for (int i = 0; i <= n; ++i) points.push_back(center + Direction(fill.startDegrees + sweep * i / n) * radius);
  return points;
}

std::vector<Vec2> Tessellator::RadialRect(Rect rect, RadialFill fill) {
  float amount = Mathf::Clamp01(fill.amount);
  if (amount <= 0 || rect.width <= 0 || rect.height <= 0) return {};
  float hw = rect.width * 0.5f, hh = rect.height * 0.5f;
  Vec2 center{rect.x + hw, rect.y + hh};
  auto boundary = [&](float degrees) {
    Vec2 d = Direction(degrees);
    float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
    float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
    return center + d * std::min(tx, ty);
  };
  float start = fill.startDegrees;
  float sweep = amount * 360.0f;
  float sign = fill.clockwise ? 1.0f : -1.0f;
  // Corners in sweep order: their offset from the start measured along the sweep direction.
  struct Corner {
    float offset;
    Vec2 point;
  };
  std::vector<Corner> corners;
  const Vec2 cornerPoints[4] = {{rect.x + rect.width, rect.y},
                                {rect.x + rect.width, rect.y + rect.height},
                                {rect.x, rect.y + rect.height},
                                {rect.x, rect.y}};
  for (Vec2 p : cornerPoints) {
    float offset = Mathf::Repeat((AngleOf(p - center) - start) * sign, 360.0f);
    // Corners at either end of the sweep are skipped because boundary() already supplies those
    // points. For a square starting at 0 and swept 90 clockwise, only the top-right corner, at
    // offset 45, is kept.
    if (offset > 1e-4f && offset < sweep - 1e-4f) corners.push_back({offset, p});
  }
  std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.offset < b.offset; });
  std::vector<Vec2> points{center, boundary(start)};
  for (const Corner& c : corners) points.push_back(c.point);
  points.push_back(boundary(start + sweep * sign));
  return points;
}

// Shoelace sum. With y down, a polygon that runs clockwise on screen has a positive area; an empty
// one gives 0.
float Tessellator::SignedArea(std::span<const Vec2> polygon) {
  float area = 0;
  for (size_t i = 0, n = polygon.size(); i < n; ++i) {
    Vec2 a = polygon[i], b = polygon[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

bool Tessellator::IsConvex(std::span<const Vec2> polygon) {
  size_t n = polygon.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    float c = Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]);
    // Nearly straight corners have no reliable turn direction, so they do not vote. If no corner
    // votes, the points are collinear and the result is false.
    if (std::fabs(c) < 1e-6f) continue;
    int s = c > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

std::vector<int> Tessellator::Triangulate(std::span<const Vec2> polygon) {
  std::vector<int> out;
  int n = static_cast<int>(polygon.size());
  if (n < 3) return out;
  // Holds the indices still uncut. Only this list is reversed, so the output still refers to the
  // caller's own point order.
  std::vector<int> v(n);
  for (int i = 0; i < n; ++i) v[i] = i;
  // Ear cutting expects positive orientation.
  if (SignedArea(polygon) < 0) std::reverse(v.begin(), v.end());
  out.reserve(3 * (n - 2));
  // Each pass removes one ear, so the loop ends. A pass may test each corner against each
  // remaining vertex, which makes the worst case cubic in the point count.
  while (v.size() > 3) {
    int m = static_cast<int>(v.size());
    bool cut = false;
    for (int i = 0; i < m && !cut; ++i) {
      int ia = v[(i + m - 1) % m], ib = v[i], ic = v[(i + 1) % m];
      Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
      if (Cross(a, b, c) <= 1e-9f) continue;  // reflex or flat: not an ear
      bool blocked = false;
      for (int j = 0; j < m && !blocked; ++j) {
        int k = v[j];
        if (k == ia || k == ib || k == ic) continue;
        Vec2 p = polygon[k];
        // Outlines may repeat a point. A copy lying exactly on an ear's corner would count as
        // inside and block the cut, so it is ignored.
        if (p == a || p == b || p == c) continue;
        blocked = InTriangle(p, a, b, c);
      }
      if (blocked) continue;
      out.insert(out.end(), {ia, ib, ic});
      v.erase(v.begin() + i);
      cut = true;
    }
    if (!cut) break;
  }
  // Emits the last triangle in the normal case, where three indices remain, and fans whatever is
  // left when no ear was found.
  for (size_t i = 1; i + 1 < v.size(); ++i) out.insert(out.end(), {v[0], v[i], v[i + 1]});
  return out;
}

}  // namespace engine
