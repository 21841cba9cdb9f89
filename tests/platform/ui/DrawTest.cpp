// Pixel checks on the headless surface: what the screen draws for images, fills, canvas groups,
// canvases over the world, and the screenshot of a chosen frame.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/WorldDrawable.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace ui_test {
namespace {

// One pixel's colour in 0..255 per channel, without alpha. The defaulted comparison is what lets
// EXPECT_EQ check a pixel exactly, with no tolerance.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// Lets gtest print a failed pixel check as three numbers. It must stay in the same namespace as
// Rgb, since gtest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// Owns the decoded picture of a saved screenshot. The pixels are brought to one fixed layout on
// loading, so At can index them without asking for the file's format.
class Shot {
 public:
  // The conversion allocates a new surface, so the loaded one is freed before the pointer is
  // replaced. A file that can't be read or converted leaves a null pointer, which Loaded reports.
  explicit Shot(const std::string& path) : surface_(IMG_Load(path.c_str())) {
    if (surface_) {
      SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(surface_);
      surface_ = rgb;
    }
  }
  ~Shot() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool Loaded() const { return surface_ != nullptr; }
  // Valid only when Loaded is true and x and y lie inside the picture; there is no bounds check.
  // The row offset uses pitch, which is in bytes and may include padding, so width * 4 would not
  // do. RGBA32 names the byte order in memory, so p[0] is red on either endianness.
  Rgb At(int x, int y) const {
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

 private:
  SDL_Surface* surface_;
};

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBack{0, 0, 0};

// A headless screen cleared to black, with a canvas to draw on.
struct DrawWorld : UiWorld {
  testing_support::TempDir dir;
  GameObject* canvas = nullptr;

  // A failed Open is reported with EXPECT because gtest's ASSERT macros return from the function
  // and can't be used in a constructor.
  DrawWorld() {
    RenderConfig config;
    config.headless = true;
    EXPECT_TRUE(screen.Open(config)) << screen.LastError();
    screen.clearColor = Color::Black();
    canvas = &MakeCanvas("Canvas");
  }

  // The corners are made square so that pixels near the edge of the rectangle are plain red too,
  // and a probe there does not depend on rounding.
  Image& RedBox(Rect rect) {
    auto* image = MakeBox("Box", *canvas, rect).GetComponent<Image>();
    image->color = Color{1, 0, 0, 1};
    image->cornerRadius = 0;
    return *image;
  }

  // The request comes first, as it is the following frame that draws and writes the file. The
  // counter gives shot0.png, shot1.png and so on, so captures in one test don't overwrite each
  // other. The path is returned even when the write failed, so callers that read pixels should
  // check Loaded.
  std::string Capture() {
    std::string path = (dir.path() / ("shot" + std::to_string(shots++) + ".png")).string();
    screen.RequestScreenshot(path);
    Frame();
    EXPECT_EQ(screen.ScreenshotResult(), Screen::ShotState::Written);
    return path;
  }
  int shots = 0;
};

// The box covers 100 to 300 on both axes, and each case probes one pixel on either side of the
// fill's edge. HorizontalFromRight at 0.25 fills the last 50 pixels, x 250 to 300, so 280 is red
// and 200 is black. VerticalFromBottom at 0.3 fills y 240 to 300, so 280 is red and 150 is black.
TEST(ImageFill, DrawsOnlyTheFilledPart) {
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    float amount;
    Vec2 filled, empty;  // pixels inside the 200 x 200 box at (100, 100)
  };
  const Case cases[] = {
      {"HorizontalFromLeft", Image::FillMethod::Horizontal, 0, 0.5f, {150, 200}, {250, 200}},
      {"HorizontalFromRight", Image::FillMethod::Horizontal, 1, 0.25f, {280, 200}, {200, 200}},
      {"VerticalFromBottom", Image::FillMethod::Vertical, 0, 0.3f, {200, 280}, {200, 150}},
      {"VerticalFromTop", Image::FillMethod::Vertical, 1, 0.5f, {200, 120}, {200, 250}},
      // From the top, clockwise, a quarter: the upper right quadrant only.
      {"RadialQuarterFromTop", Image::FillMethod::Radial360, 2, 0.25f, {250, 150}, {150, 150}},
      {"RadialHalfFromBottom", Image::FillMethod::Radial360, 0, 0.5f, {150, 200}, {250, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, so no fill setting or shot carries over from the one before.
    DrawWorld w;
    Image& bar = w.RedBox({100, 100, 200, 200});
    bar.imageType = Image::Type::Filled;
    bar.fillMethod = c.method;
    bar.fillOrigin = c.origin;
    bar.SetFillAmount(c.amount);
    Shot shot(w.Capture());
    // This has to stop the test, as At would read through a null surface.
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(shot.At(static_cast<int>(c.filled.x), static_cast<int>(c.filled.y)), kRed);
    EXPECT_EQ(shot.At(static_cast<int>(c.empty.x), static_cast<int>(c.empty.y)), kBack);
  }
}

// The upper clamp is read from the field, the lower one from the picture: 7 becomes 1, and after
// -1 the middle of the box shows the background.
TEST(ImageFill, AmountIsClampedAndZeroDrawsNothing) {
  DrawWorld w;
  Image& bar = w.RedBox({100, 100, 200, 200});
  bar.imageType = Image::Type::Filled;
  bar.SetFillAmount(7);
  EXPECT_EQ(bar.fillAmount, 1);
  bar.SetFillAmount(-1);
  Shot shot(w.Capture());
  EXPECT_EQ(shot.At(200, 200), kBack);
}

// Three layers are probed in one shot: a red 400 x 400 placeholder below, and on the canvas with
// order 10 a blue box and a green one whose group has alpha 0. The green colour itself is opaque,
// so only the group can make it vanish and let the red through.
TEST(CanvasDrawing, PlaceholderGroupAlphaAndCanvasOrder) {
  DrawWorld w;
  Image& back = w.RedBox({0, 0, 400, 400});
  back.sprite = "icon_missing";  // no such sprite: a placeholder in the image colour
  GameObject& top = w.MakeCanvas("Top", 10);
  GameObject& cover = w.MakeBox("Cover", top, {0, 0, 100, 100});
  cover.GetComponent<Image>()->color = Color{0, 0, 1, 1};
  cover.GetComponent<Image>()->cornerRadius = 0;
  GameObject& faded = w.MakeBox("Faded", top, {200, 0, 100, 100});
  faded.GetComponent<Image>()->color = Color{0, 1, 0, 1};
  faded.AddComponent<CanvasGroup>().alpha = 0;

  Shot shot(w.Capture());
  // The extra parentheses keep the commas in the braces from being taken as macro arguments.
  EXPECT_EQ(shot.At(50, 50), (Rgb{0, 0, 255}));  // the higher sort order covers
  EXPECT_EQ(shot.At(250, 50), kRed);              // a group at alpha 0 hides its subtree
  EXPECT_EQ(shot.At(350, 300), kRed);
  EXPECT_EQ(shot.At(500, 500), kBack);
}

// A circle at the object's projected position. The radius is in screen pixels and does not shrink
// with distance, so the tests can work out exactly which pixels it covers.
class Marker : public WorldDrawable {
 public:
  Color colour;
  float radius = 50;
  void Draw(Renderer& r, const Camera& camera) override {
    Vec3 s = camera.WorldToScreen(transform().position());
    // A position with a projected z of zero or less draws nothing, which keeps objects behind the
    // camera off the screen.
    if (s.z > 0) r.FillCircle({s.x, s.y}, radius, colour);
  }
};

// Both circles are centred at (360, 640), with radius 80 for the far one and 50 for the near one.
// At 30 pixels from the centre both cover the probe and the near blue must win; at 70 only the far
// green reaches. The red box lies within both circles, so red at (340, 620) shows that widgets are
// drawn after the world.
TEST(WorldDrawing, DrawsTheWorldUnderTheWidgetsNearerShapesOnTop) {
  DrawWorld w;
  GameObject& far = GameObject::Create("Far");
  far.transform().SetPosition({0, 0, 20});
  auto& farMark = far.AddComponent<Marker>();
  farMark.colour = Color{0, 1, 0, 1};
  farMark.radius = 80;
  GameObject& near = GameObject::Create("Near");
  near.transform().SetPosition({0, 0, 10});
  near.AddComponent<Marker>().colour = Color{0, 0, 1, 1};
  // Without a camera rig the default camera at the origin looks along +Z: both at the centre.
  w.RedBox({330, 610, 20, 20});

  Shot shot(w.Capture());
  EXPECT_EQ(shot.At(340, 620), kRed);               // widgets over the world
  EXPECT_EQ(shot.At(360 + 30, 640), (Rgb{0, 0, 255}));  // the nearer circle over the farther
  EXPECT_EQ(shot.At(360 + 70, 640), (Rgb{0, 255, 0}));
}

// The box is red before the target frame, green during it and blue later, so the colour in the
// file tells which frame was saved. Three frames leave the request pending and the fourth fulfils
// it.
TEST(Screenshots, TakesTheRequestedFrameOnly) {
  DrawWorld w;
  Image& box = w.RedBox({0, 0, 100, 100});
  std::string path = (w.dir.path() / "frame.png").string();
  const int64_t target = Engine::Current().frameCount() + 3;
  w.screen.RequestScreenshot(path, target);
  w.Frames(3);
  EXPECT_EQ(w.screen.ScreenshotResult(), Screen::ShotState::Pending);
  EXPECT_FALSE(std::filesystem::exists(path));
  box.color = Color{0, 1, 0, 1};
  w.Frames(1);
  EXPECT_EQ(w.screen.ScreenshotResult(), Screen::ShotState::Written);
  // Frames after the target check that the finished file is not written again with a later
  // picture.
  w.Frames(1);
  box.color = Color{0, 0, 1, 1};
  w.Frames(1);
  Shot shot(path);
  ASSERT_TRUE(shot.Loaded());
  EXPECT_EQ(shot.At(50, 50), (Rgb{0, 255, 0}));
}

// A headless run that only saves some frames draws only those; the rest cost no drawing.
TEST(Screenshots, DrawingOnlyForScreenshotsSkipsTheOtherFrames) {
  DrawWorld w;
  w.screen.SetDrawOnlyScreenshots(true);
  GameObject& mark = GameObject::Create("Mark");
  mark.transform().SetPosition({0, 0, 10});
  // Counts the draw calls and still draws, so the saved frame goes through the normal path.
  struct Counting : Marker {
    int draws = 0;
    void Draw(Renderer& r, const Camera& camera) override {
      ++draws;
      Marker::Draw(r, camera);
    }
  };
  auto& counting = mark.AddComponent<Counting>();
  w.Frames(5);
  EXPECT_EQ(counting.draws, 0);
  std::string path = (w.dir.path() / "only.png").string();
  // The target falls within the next five frames, so exactly one of them should draw.
  w.screen.RequestScreenshot(path, Engine::Current().frameCount() + 2);
  w.Frames(5);
  EXPECT_EQ(counting.draws, 1) << "the saved frame only";
  EXPECT_EQ(w.screen.ScreenshotResult(), Screen::ShotState::Written);
}

// The folder is never created, so saving must fail. The log capture starts before the request in
// order to catch the message, and Capture is not used because it expects a written file.
TEST(Screenshots, AnUnwritablePathIsReportedAsFailed) {
  DrawWorld w;
  LogCapture log;
  w.screen.RequestScreenshot((w.dir.path() / "no-such-folder" / "x.png").string());
  w.Frame();
  EXPECT_EQ(w.screen.ScreenshotResult(), Screen::ShotState::Failed);
  EXPECT_TRUE(log.Contains("x.png"));
}

// Events are injected at the renderer rather than into the input state, so this covers the whole
// way from the window to the widgets. A frame runs after each event so that it is handled before
// the next one.
TEST(WindowEvents, ReachTheWidgetsTheJoystickAndTheQuitFlag) {
  DrawWorld w;
  int clicks = 0;
  w.MakeButton("Play", *w.canvas, {100, 100, 200, 100}, &clicks);
  auto& stick = w.MakeBox("Stick", *w.canvas, {100, 900, 200, 200}).AddComponent<Joystick>();

  w.screen.renderer().InjectPointer(PointerPhase::Down, {150, 150});
  w.Frame();
  w.screen.renderer().InjectPointer(PointerPhase::Up, {150, 150});
  w.Frame();
  EXPECT_EQ(clicks, 1);

  // The key stays held until its release is injected, so the axis must be 1 in between and exactly
  // 0 afterwards.
  w.screen.renderer().InjectKey(Key::Right, true);
  w.Frame();
  EXPECT_NEAR(stick.Horizontal(), 1, 1e-4f);
  w.screen.renderer().InjectKey(Key::Right, false);
  w.Frame();
  EXPECT_EQ(stick.Horizontal(), 0);

  EXPECT_FALSE(w.screen.quitRequested());
  w.screen.renderer().InjectQuit();
  w.Frame();
  EXPECT_TRUE(w.screen.quitRequested());
  EXPECT_TRUE(Engine::Current().quitRequested());
}

}  // namespace
}  // namespace ui_test
