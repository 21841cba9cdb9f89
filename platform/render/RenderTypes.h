// Small value types of the drawing API, shared with the widget layer that is built on it.
#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace engine {

// Handle of a loaded image; the default (0) is the invalid id a failed load returns.
struct ImageId {
  int value = 0;
  constexpr bool IsValid() const { return value > 0; }
  constexpr bool operator==(const ImageId&) const = default;
};

// A pie-shaped part of a full turn, for arcs and radially filled images. Angles are degrees on
// screen: 0 is 12 o'clock and 90 is 3 o'clock; `clockwise` picks the direction the fill grows.
struct RadialFill {
  float startDegrees = 0;
  float amount = 1;  // 0..1 of the full turn
  bool clockwise = true;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Overflow draws lines past the box; Truncate drops lines that do not fit the box height and clips
// the rest to the box.
enum class TextOverflow { Overflow, Truncate };

struct TextStyle {
  float size = 32;  // logical pixels (the em size)
  Color color = Color::White();
  bool bold = false;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;  // wrap at the box width
  TextOverflow overflow = TextOverflow::Overflow;
  // Off for text that comes from players or servers, so that it cannot restyle itself.
  bool richText = true;
};

struct RenderConfig {
  std::string title = "Game";
  int logicalWidth = 720;
  int logicalHeight = 1280;
  // 0 means: the logical size when headless, three quarters of it for a window.
  int windowWidth = 0;
  int windowHeight = 0;
  bool resizable = true;
  // No window: an offscreen surface drawn by the same software renderer.
  bool headless = false;
  // Software rendering in a window too, so that screenshots are exact under Xvfb.
  bool forceSoftware = false;
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string boldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  // Bound of the rendered-text texture cache (and of the layout cache), in entries.
  int textCacheEntries = 512;
};

}  // namespace engine
