// Fits the fixed logical canvas into a window of any shape, keeping its aspect ratio (bars on the
// sides or above and below), and converts points between window and logical coordinates.
#pragma once

#include "platform/engine/Math.h"

namespace engine {

struct Letterbox {
  Vec2 logicalSize;
  Vec2 windowSize;
  float scale = 1;  // window pixels per logical pixel
  Vec2 offset;      // window position of the canvas' top-left corner

  static Letterbox Fit(Vec2 logicalSize, Vec2 windowSize);

  // Points in the bars map outside [0, logicalSize); callers hit-test them against nothing.
  Vec2 WindowToLogical(Vec2 window) const;
  Vec2 LogicalToWindow(Vec2 logical) const;
  // Where the canvas lands in the window.
  Rect CanvasRect() const { return {offset.x, offset.y, logicalSize.x * scale, logicalSize.y * scale}; }
};

}  // namespace engine
