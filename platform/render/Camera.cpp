/*
 * Projects world points to logical screen pixels and casts rays back out. Both directions use the
 * same frustum half extents at depth 1, so the ray through a projected point in front of the
 * camera leads back to it. The ground lookup builds on that ray and intersects it with a
 * horizontal plane.
 */
#include "platform/render/Camera.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kMinDepth = 1e-6f;

// Half extents of the view frustum at depth 1.
Vec2 HalfExtentsAtUnitDepth(const Camera& c) {
  float halfHeight = std::tan(Mathf::Clamp(c.fieldOfView, 1e-3f, 179.0f) * 0.5f * kDeg2Rad);
  float aspect = c.viewportSize.y > 0 ? c.viewportSize.x / c.viewportSize.y : 1.0f;
  return {halfHeight * aspect, halfHeight};
}
}  // namespace

Vec3 Camera::WorldToScreen(Vec3 world) const {
  // Normalising first makes the conjugate the true inverse, which turns the world offset into
  // camera axes.
  Vec3 local = rotation.Normalized().Conjugate() * (world - position);
  Vec2 half = HalfExtentsAtUnitDepth(*this);
  float depth = local.z;
  // Keep the division finite for points in the camera's own plane; they are reported as behind.
  float d = std::fabs(depth) < kMinDepth ? kMinDepth : depth;
  float ndcX = local.x / (d * half.x);
  float ndcY = local.y / (d * half.y);
  // A point straight ahead has ndc (0, 0) and lands at (360, 640) in a 720x1280 viewport.
  return {(ndcX + 1) * 0.5f * viewportSize.x, (1 - ndcY) * 0.5f * viewportSize.y,
          std::fabs(depth) < kMinDepth ? 0.0f : depth};
}

Camera::Ray Camera::ScreenToWorldRay(Vec2 screen) const {
  Vec2 half = HalfExtentsAtUnitDepth(*this);
  float ndcX = viewportSize.x > 0 ? screen.x / viewportSize.x * 2 - 1 : 0;
  float ndcY = viewportSize.y > 0 ? 1 - screen.y / viewportSize.y * 2 : 0;
  Vec3 local{ndcX * half.x, ndcY * half.y, 1};
  Quat q = rotation.Normalized();
  return {position + q * (local * nearClip), (q * local).Normalized()};
}

std::optional<Vec3> Camera::ScreenToGroundPoint(Vec2 screen, float groundY) const {
  Ray ray = ScreenToWorldRay(screen);
  if (std::fabs(ray.direction.y) < 1e-6f) return std::nullopt;
  float t = (groundY - ray.origin.y) / ray.direction.y;
  if (t < 0) return std::nullopt;
  return ray.origin + ray.direction * t;
}

}  // namespace engine
