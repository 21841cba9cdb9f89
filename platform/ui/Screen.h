// The screen as the engine loop sees it: owns the renderer (a real window or the headless
// surface), reads input at the start of each frame and hands the pointer to the widgets, and
// draws each frame: the world's drawables through the camera, then every canvas in sort order.
//
// Without Open() nothing is drawn and no events are read; the input state is then fed directly
// (tests) and its per-frame edges are cleared at the end of each frame.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/InputState.h"
#include "platform/render/RenderTypes.h"

namespace engine {

class Renderer;
class Canvas;
class WorldDrawable;
class CameraRig;
class PointerDispatcher;

class Screen : public EngineSystem {
 public:
  Screen();
  ~Screen() override;

  // The current engine's screen, added on first use. Add it from start-up code or tests, not from
  // inside another system's frame phase (the engine's system list must not grow while it runs).
  static Screen& Of();
  // The current engine's screen if one was added (null without an engine too).
  static Screen* Find();
  // The logical size widgets lay out in: the screen's, or the reference portrait size.
  static Vec2 LogicalSizeOrDefault();

  // False with LastError() set when no window (or surface) can be made.
  bool Open(const RenderConfig& config);
  void Close();
  bool IsOpen() const;
  const std::string& LastError() const { return error_; }
  Renderer& renderer() { return *renderer_; }

  Vec2 LogicalSize() const;
  // The logical size used while no renderer is open (layout tests on other screen shapes).
  void SetClosedLogicalSize(Vec2 size) { closedSize_ = size; }

  // The device safe area in logical pixels (y down): the whole screen on the desktop, unless
  // set (a notch stand-in for tests and screenshots).
  Rect SafeArea() const;
  void SetSafeArea(Rect area) { safeArea_ = area; hasSafeArea_ = true; }
  void ClearSafeArea() { hasSafeArea_ = false; }

  InputState& input() { return input_; }
  const InputState& input() const { return input_; }
  // The window was closed (also forwarded to Engine::RequestQuit).
  bool quitRequested() const { return input_.quitRequested; }
  PointerDispatcher& pointer() { return *pointer_; }

  Color clearColor{0.08f, 0.09f, 0.11f, 1};

  // Writes a PNG of the canvas when the engine draws frame `frame` (its frame counter); -1
  // captures the next drawn frame. The result is kept in ScreenshotResult().
  void RequestScreenshot(std::string path, int64_t frame = -1);
  enum class ShotState { None, Pending, Written, Failed };
  ShotState ScreenshotResult() const { return shotState_; }
  // Draw only the frames a screenshot asks for (a headless run whose simulation should not
  // wait for the rasterizer); every frame is drawn otherwise.
  void SetDrawOnlyScreenshots(bool on) { drawOnlyShots_ = on; }

  // The camera the world is drawn through: the first active CameraRig's, else a default one.
  Camera CurrentCamera() const;

  // A sprite of content/sprites/<name>.png; invalid (and silent) when content has none.
  ImageId SpriteImage(const std::string& name);

  // Registration by the components themselves while they are active; components that became
  // active before the screen existed are found by a scan on the screen's first frame.
  void AddCanvas(Canvas& c);
  void RemoveCanvas(Canvas& c);
  void AddDrawable(WorldDrawable& d);
  void RemoveDrawable(WorldDrawable& d);
  void AddCameraRig(CameraRig& rig);
  void RemoveCameraRig(CameraRig& rig);
  // Root canvases, topmost last (sort order, then activation order).
  std::vector<Canvas*> SortedCanvases() const;

  void BeginFrame() override;
  void Draw() override;
  void EndFrame() override;
  // Input comes before everything else in the frame.
  int Order() const override { return -100; }

 private:
  void DrawWorld();
  void ScanOnce();

  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<PointerDispatcher> pointer_;
  InputState input_;
  std::string error_;
  Vec2 closedSize_{720, 1280};
  Rect safeArea_;
  bool hasSafeArea_ = false;

  std::vector<Canvas*> canvases_;
  std::vector<WorldDrawable*> drawables_;
  std::vector<CameraRig*> rigs_;
  std::map<std::string, ImageId, std::less<>> sprites_;

  bool scanned_ = false;
  std::string shotPath_;
  int64_t shotFrame_ = -1;
  ShotState shotState_ = ShotState::None;
  bool drawOnlyShots_ = false;
};

}  // namespace engine
