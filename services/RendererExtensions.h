// Whether a widget shows: how many of its four corners lie on the screen, seen through a camera
// or directly. The corners are the widget's world corners (RectTransform::GetWorldCorners); the
// screen's edges count as on it, so a widget that fills the screen is fully visible.
#pragma once

namespace engine {
class RectTransform;
struct Camera;
}  // namespace engine

class RendererExtensions {
 public:
  // Corners whose point through `camera` is in front of it and inside its viewport.
  static int CountCornersVisibleFrom(const engine::RectTransform& rect, const engine::Camera& camera);
  // Corners inside the logical screen.
  static int CountCornersVisibleOnScreen(const engine::RectTransform& rect);

  static bool IsFullyVisibleFrom(const engine::RectTransform& rect, const engine::Camera& camera) {
    return CountCornersVisibleFrom(rect, camera) == 4;
  }
  static bool IsVisibleFrom(const engine::RectTransform& rect, const engine::Camera& camera) {
    return CountCornersVisibleFrom(rect, camera) > 0;
  }
  static bool IsFullyVisibleOnScreen(const engine::RectTransform& rect) { return CountCornersVisibleOnScreen(rect) == 4; }
  static bool IsVisibleOnScreen(const engine::RectTransform& rect) { return CountCornersVisibleOnScreen(rect) > 0; }
};
