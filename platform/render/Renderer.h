// The window (or headless canvas), immediate-mode drawing in logical pixels, text, images,
// screenshots and input polling. Everything is drawn into a canvas of the logical size, which is
// letterboxed into the window on present, so screenshots are the canvas whatever the window shape.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/render/InputState.h"
#include "platform/render/RenderTypes.h"

namespace engine {

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // False with LastError() set when no window can be made (no display, bad size); a headless open
  // needs no display at all.
  bool Open(const RenderConfig& config);
  void Close();
  bool IsOpen() const;
  bool IsHeadless() const;
  const std::string& LastError() const;
  // Name of the SDL render driver in use ("software", "opengl", ...).
  std::string DriverName() const;

  Vec2 LogicalSize() const;
  Vec2 WindowSize() const;
  Vec2 WindowToLogical(Vec2 window) const;
  Vec2 LogicalToWindow(Vec2 logical) const;

  // Clears the canvas and the clip stack.
  void BeginFrame(Color clearColor);
  // Letterboxes the canvas into the window and presents it.
  void EndFrame();
  // PNG of the canvas as it stands (take it before EndFrame for the frame being drawn). Fully
  // opaque, as the window shows it.
  bool Screenshot(const std::string& path);

  // Shapes, in logical pixels with alpha blending.
  void FillRect(Rect rect, Color color);
  void FillRoundedRect(Rect rect, float radius, Color color);
  // Strokes lie inside the rect or circle, so an outline never grows its shape.
  void DrawRectOutline(Rect rect, float thickness, Color color);
  void FillCircle(Vec2 center, float radius, Color color);
  void DrawCircleOutline(Vec2 center, float radius, float thickness, Color color);
  void DrawLine(Vec2 a, Vec2 b, float thickness, Color color);
  // Simple polygons of either winding, convex or concave.
  void FillPolygon(std::span<const Vec2> points, Color color);
  // A ring sector (a pie when innerRadius is 0) swept as `fill` describes.
  void FillArc(Vec2 center, float innerRadius, float outerRadius, RadialFill fill, Color color);

  // Nested clips intersect; drawing outside the top clip is dropped.
  void PushClip(Rect rect);
  void PopClip();

  void DrawText(std::string_view text, Rect rect, const TextStyle& style);
  // Size of the laid-out text; maxWidth > 0 wraps at that width when the style wraps.
  Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 0);

  // Cached by path; a failure is logged once and returns the invalid id every time.
  ImageId LoadImage(const std::string& path);
  Vec2 ImageSize(ImageId id) const;
  // An invalid id draws nothing. `source` is in image pixels.
  void DrawImage(ImageId id, Rect dst, Color tint = Color::White(), std::optional<Rect> source = std::nullopt);
  // The part of the image swept by `fill` around the centre of `dst`, as a radial fill amount does.
  void DrawImageRadial(ImageId id, Rect dst, RadialFill fill, Color tint = Color::White(),
                       std::optional<Rect> source = std::nullopt);

  // Reads every pending event into `input` (clearing its per-frame edges first).
  void PollEvents(InputState& input);
  // Synthetic input at logical positions, queued as SDL events and read by the next PollEvents.
  void InjectPointer(PointerPhase phase, Vec2 logical);
  void InjectKey(Key key, bool down);
  void InjectQuit();

  size_t CachedTextTextures() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
