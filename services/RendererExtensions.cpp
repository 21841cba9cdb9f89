/*
 * Counts how many of a widget's four world corners are visible, either projected through a camera
 * or compared directly with the logical screen size. Both counts use Inside, which accepts points
 * lying exactly on an edge.
 */
#include "services/RendererExtensions.h"

#include <array>

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace {

bool Inside(engine::Vec2 size, float x, float y) { return x >= 0 && y >= 0 && x <= size.x && y <= size.y; }

}  // namespace

int RendererExtensions::CountCornersVisibleFrom(const engine::RectTransform& rect, const engine::Camera& camera) {
  std::array<engine::Vec3, 4> corners;
  rect.GetWorldCorners(corners);
  int visible = 0;
  for (const engine::Vec3& corner : corners) {
    // The depth test comes first because a point behind the camera can still project to
    // coordinates within the viewport.
    const engine::Vec3 s = camera.WorldToScreen(corner);
    if (s.z > 0 && Inside(camera.viewportSize, s.x, s.y)) ++visible;
  }
  return visible;
}

int RendererExtensions::CountCornersVisibleOnScreen(const engine::RectTransform& rect) {
  std::array<engine::Vec3, 4> corners;
  rect.GetWorldCorners(corners);
  const engine::Vec2 screen = engine::Screen::LogicalSizeOrDefault();
  int visible = 0;
  for (const engine::Vec3& corner : corners)
    if (Inside(screen, corner.x, corner.y)) ++visible;
  return visible;
}
