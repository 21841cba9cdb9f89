/*
 * Each shape becomes world points, which are projected to the screen and filled there as flat
 * polygons or a circle. Draw picks the path: boxes have their own, capsules and flat circles share
 * DrawRings, and spheres need only a centre and a radius. Shapes with sides fill the darkened
 * outline of all their points first and paint the top over it, so that order must stay. A shape is
 * skipped whole when a point it tests is not in front of the camera.
 */
#include "battle/run/ShapeRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Renderer.h"

ENGINE_REGISTER_COMPONENT(ShapeRenderer)

namespace {

using engine::Vec2;
using engine::Vec3;

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Outline of the projected points (monotone chain), so any convex solid fills as one polygon.
std::vector<Vec2> Hull(std::vector<Vec2> p) {
  if (p.size() < 3) return p;
  std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> h(2 * p.size());
  size_t k = 0;
  // Left to right: a point that makes no strict left turn is dropped, which removes repeated and
  // collinear points too.
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The way back along the other side; t keeps the finished first chain from being popped.
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
    h[k++] = p[i - 1];
  }
  // The second pass ends on the starting point again, so that last entry is cut.
  h.resize(k - 1);
  return h;
}

engine::Color Shade(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Screen points of world points; false when any lies behind the camera.
bool Project(const engine::Camera& cam, const std::vector<Vec3>& world, std::vector<Vec2>& out) {
  out.clear();
  for (const Vec3& w : world) {
    const Vec3 s = cam.WorldToScreen(w);
    if (s.z <= 0) return false;
    out.push_back({s.x, s.y});
  }
  return true;
}

constexpr int kRingPoints = 16;
constexpr float kPi = 3.14159265f;

}  // namespace

void ShapeRenderer::Draw(engine::Renderer& renderer, const engine::Camera& camera) {
  switch (shape) {
    case Shape::Box:
      DrawBox(renderer, camera);
      break;
    case Shape::Capsule:
      // The capsule rises from center instead of being centred on it. With radius 0.5, a height of
      // 0.6 is raised to 1.
      DrawRings(renderer, camera, 0, std::max(height, 2 * radius));
      break;
    case Shape::Circle:
      DrawRings(renderer, camera, 0, 0);
      break;
    case Shape::Sphere:
      DrawSphere(renderer, camera);
      break;
  }
}

void ShapeRenderer::DrawBox(engine::Renderer& renderer, const engine::Camera& camera) {
  const engine::Transform& t = transform();
  const Vec3 h = size * 0.5f;
  std::vector<Vec3> corners;
  // Bits 0, 1 and 2 of i choose the sign of x, y and z, so corner 6 (binary 110) is -x, +y, +z.
  // The top face below depends on this numbering.
  for (int i = 0; i < 8; ++i)
    corners.push_back(t.TransformPoint(center + Vec3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z}));
  std::vector<Vec2> all;
  if (!Project(camera, corners, all)) return;
  const std::vector<Vec2> outline = Hull(all);
  renderer.FillPolygon(outline, Shade(color, 0.6f));
  // The top face, corners with +y in ring order.
  const std::vector<Vec2> top = {all[2], all[3], all[7], all[6]};
  renderer.FillPolygon(top, color);
}

void ShapeRenderer::DrawRings(engine::Renderer& renderer, const engine::Camera& camera, float bottom, float top) {
  const engine::Transform& t = transform();
  const Vec3 base = t.TransformPoint(center);
  const Vec3 scale = t.lossyScale();
  // The ring offsets are laid along the world axes, so the object's rotation moves the base but
  // never tilts the shape.
  const float r = radius * std::max(scale.x, scale.z);
  std::vector<Vec3> lower, upper;
  for (int i = 0; i < kRingPoints; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / kRingPoints;
    const Vec3 offset{std::cos(a) * r, 0, std::sin(a) * r};
    lower.push_back(base + offset + Vec3{0, bottom * scale.y, 0});
    upper.push_back(base + offset + Vec3{0, top * scale.y, 0});
  }
  std::vector<Vec2> lo, up;
  if (!Project(camera, lower, lo) || !Project(camera, upper, up)) return;
  // A circle passes equal heights and has no side to fill.
  if (top > bottom) {
    std::vector<Vec2> all = lo;
    all.insert(all.end(), up.begin(), up.end());
    renderer.FillPolygon(Hull(all), Shade(color, 0.65f));
  }
  renderer.FillPolygon(Hull(up), color);
}

void ShapeRenderer::DrawSphere(engine::Renderer& renderer, const engine::Camera& camera) {
  const engine::Transform& t = transform();
  const Vec3 c = t.TransformPoint(center);
  const Vec3 scale = t.lossyScale();
  const float r = radius * std::max({scale.x, scale.y, scale.z});
  const Vec3 s = camera.WorldToScreen(c);
  if (s.z <= 0) return;
  // The screen radius of a world radius at that depth: project a point beside the centre
  // along the camera's right.
  const Vec3 edge = camera.WorldToScreen(c + camera.rotation * Vec3{r, 0, 0});
  const float pixels = Vec2::Distance({s.x, s.y}, {edge.x, edge.y});
  renderer.FillCircle({s.x, s.y}, pixels, color);
}
