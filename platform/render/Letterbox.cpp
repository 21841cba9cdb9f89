#include "platform/render/Letterbox.h"

namespace engine {

Letterbox Letterbox::Fit(Vec2 logicalSize, Vec2 windowSize) {
  Letterbox box;
  box.logicalSize = logicalSize;
  box.windowSize = windowSize;
  // A minimised window reports a zero size; keep the mapping invertible instead of dividing by 0.
  if (logicalSize.x <= 0 || logicalSize.y <= 0 || windowSize.x <= 0 || windowSize.y <= 0) return box;
  box.scale = std::min(windowSize.x / logicalSize.x, windowSize.y / logicalSize.y);
  box.offset = {(windowSize.x - logicalSize.x * box.scale) * 0.5f,
                (windowSize.y - logicalSize.y * box.scale) * 0.5f};
  return box;
}

Vec2 Letterbox::WindowToLogical(Vec2 window) const { return (window - offset) / scale; }

Vec2 Letterbox::LogicalToWindow(Vec2 logical) const { return logical * scale + offset; }

}  // namespace engine
