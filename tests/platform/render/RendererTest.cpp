/*
 * Tests the renderer from the outside: a test draws a frame, saves it as a PNG, loads the file
 * again and checks single pixels or whole regions. The fixture opens a fresh headless 400x400
 * renderer for each test, while the RendererOpen tests open their own to cover failures and the
 * window path. A shot holds what has been drawn so far in the current frame, so it is taken after
 * the last draw call. Log sink and environment variables belong to the whole process, so small
 * guard objects change them and put them back.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/render/RenderLog.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Channels run from 0 to 255 but are held as int, so that the differences in Near can go below
// zero.
struct Rgb {
  int r, g, b;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance) {
  // The tolerance applies to each channel and includes its limit: with 1, both 127 and 129 pass
  // for 128, and 0 asks for an exact match.
  if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got " << actual << ", expected " << expected;
}

// The process id keeps test programs that run at the same time out of each other's files.
fs::path TempDir() { return fs::temp_directory_path() / ("render_tests_" + std::to_string(getpid())); }

fs::path TempPath(const std::string& name) {
  fs::create_directories(TempDir());
  return TempDir() / name;
}

class RenderTestEnvironment : public ::testing::Environment {
 public:
  // SDL keeps its D-Bus connection past SDL_Quit unless told otherwise, which LeakSanitizer reports
  // whenever a bus is reachable (under Xvfb). Tests only: other libraries may share the connection.
  // The hint is spelt out because Debian 12's SDL headers predate its macro.
  void SetUp() override { SDL_SetHint("SDL_SHUTDOWN_DBUS_ON_QUIT", "1"); }
  // Runs once after all tests. Passing an error code keeps a directory that can't be removed from
  // throwing at the very end.
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(TempDir(), ignored);
  }
};
// Registered while statics are initialised, so it is in place before the tests start without a
// main of its own. gtest takes ownership of the environment, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const kRenderTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new RenderTestEnvironment);

// A file that can't be opened gives an empty vector. Two missing files would therefore compare
// equal, which is why callers also check that the bytes aren't empty.
std::vector<char> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A screenshot read back from its PNG, so the file path is checked too.
class Picture {
 public:
  // The conversion makes a new surface, so the loaded one is freed at once. RGBA32 means the bytes
  // lie in memory as R, G, B, A on any machine, which At and Alpha count on. If loading or
  // converting fails, surface_ stays null and Ok() is false.
  explicit Picture(const fs::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  // The picture owns its surface and has no copying of its own. Hand it on by pointer, as Shot
  // does, because a copy would free the same surface again.
  ~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool Ok() const { return surface_ != nullptr; }
  // This and the accessors below read the surface directly, so they may be called only when Ok()
  // is true and, for pixels, with a position inside the picture.
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  Rgb At(int x, int y) const {
    // The pitch is the length of a row in bytes and may be more than 4 * width, so rows are
    // stepped by it. With a pitch of 1600, pixel (2, 1) starts at byte 1600 + 8 = 1608.
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  int Alpha(int x, int y) const {
    return static_cast<const Uint8*>(surface_->pixels)[y * surface_->pitch + x * 4 + 3];
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Collects the render layer's log lines while alive.
class LogLines {
 public:
  LogLines() {
    // SetSink hands back the sink it replaces, which is kept for the destructor. The new one
    // captures this, so the object has to stay where it is for as long as it is installed.
    previous_ = RenderLog::SetSink([this](int, const std::string& line) { lines.push_back(line); });
  }
  ~LogLines() { RenderLog::SetSink(previous_); }
  std::vector<std::string> lines;

 private:
  RenderLog::Sink previous_;
};

// Sets environment variables for one test and puts them back.
class EnvGuard {
 public:
  // A null value removes the variable. The old value has to be remembered before either change, or
  // there would be nothing left to restore.
  void Set(const char* name, const char* value) {
    Remember(name);
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that was not set before is removed again rather than set to an empty string.
  ~EnvGuard() {
    for (auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  void Remember(const char* name) {
    const char* v = std::getenv(name);
    // Copied into a string at once, since the pointer from getenv may not survive the setenv that
    // follows. The optional keeps "not set" apart from "set but empty".
    saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Each colour exists twice: as a Color to draw with and as an Rgb to compare with what is read
// back.
const Color kRed = Color::FromBytes(255, 0, 0);
const Color kGreen = Color::FromBytes(0, 255, 0);
const Color kBlue = Color::FromBytes(0, 0, 255);
const Rgb kRedRgb{255, 0, 0};
const Rgb kGreenRgb{0, 255, 0};
const Rgb kBlueRgb{0, 0, 255};
const Rgb kWhiteRgb{255, 255, 255};
const Rgb kBlackRgb{0, 0, 0};

class RendererFixture : public ::testing::Test {
 protected:
  void SetUp() override { OpenHeadless(400, 400); }

  // May also be called inside a test to open the fixture's renderer again with another size or
  // cache limit, as the text cache test does.
  void OpenHeadless(int w, int h, int cacheEntries = 512) {
    RenderConfig config;
    config.headless = true;
    config.logicalWidth = w;
    config.logicalHeight = h;
    config.textCacheEntries = cacheEntries;
    ASSERT_TRUE(renderer.Open(config)) << renderer.LastError();
  }

  // Screenshot of the frame being drawn.
  std::unique_ptr<Picture> Shot(const std::string& name) {
    fs::path path = TempPath(name + ".png");
    EXPECT_TRUE(renderer.Screenshot(path.string()));
    auto picture = std::make_unique<Picture>(path);
    EXPECT_TRUE(picture->Ok()) << IMG_GetError();
    return picture;
  }

  // The pixel callback is a plain function pointer, so a lambda passed here can't capture
  // anything. Each pixel is written opaque.
  static fs::path WritePng(const std::string& name, int w, int h, Rgb (*pixel)(int x, int y)) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        Rgb c = pixel(x, y);
        Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
      }
    }
    fs::path path = TempPath(name);
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    return path;
  }

  Renderer renderer;
};

// One pixel to look at and the colour it must have; the text names the probe when it fails, as the
// probes are checked in a loop.
struct Probe {
  const char* what;
  int x, y;
  Rgb expected;
};

TEST_F(RendererFixture, HeadlessOpenUsesTheSoftwareCanvas) {
  EXPECT_TRUE(renderer.IsHeadless());
  EXPECT_EQ(renderer.DriverName(), "software");
  EXPECT_EQ(renderer.LogicalSize(), Vec2(400, 400));
  renderer.BeginFrame(kBlue);
  auto shot = Shot("clear");
  EXPECT_EQ(shot->Width(), 400);
  EXPECT_EQ(shot->Height(), 400);
  // First and last pixel of the canvas: the clear has to reach every edge, with no tolerance.
  EXPECT_TRUE(Near(shot->At(0, 0), kBlueRgb, 0));
  EXPECT_TRUE(Near(shot->At(399, 399), kBlueRgb, 0));
}

TEST_F(RendererFixture, ShapesCoverWhatTheyShould) {
  renderer.BeginFrame(Color::White());
  // Position, then size: 60 wide from x = 10 covers columns 10 to 69, so column 69 is red and
  // column 70 is still white.
  renderer.FillRect({10, 10, 60, 40}, kRed);
  // The top left corner arc has its centre at (120, 30) and a radius of 20. Probe (102, 12) is 18
  // away on both axes, about 25.5 in all, and so lies outside the arc though inside the rectangle.
  renderer.FillRoundedRect({100, 10, 80, 60}, 20, kBlue);
  renderer.FillCircle({250, 40}, 30, kGreen);
  // A concave outline: (70, 160) is inside its bounding box but in the notch, and must stay white.
  const Vec2 lShape[] = {{10, 100}, {90, 100}, {90, 130}, {40, 130}, {40, 180}, {10, 180}};
  renderer.FillPolygon(lShape, kRed);
  // The middle of the line is (170, 140). The probe 15 above it is about 11.7 from the line when
  // measured at a right angle, far more than half the width of 6.
  renderer.DrawLine({120, 100}, {220, 180}, 6, kBlue);
  renderer.DrawRectOutline({250, 100, 80, 80}, 5, kGreen);
  // The band lies inside the radius, from 34 to 40. The probe at y = 223 is 37 from the centre and
  // drawn, the one at y = 217 is 43 away and not.
  renderer.DrawCircleOutline({80, 260}, 40, 6, kBlue);
  // Angles are in degrees from straight up, followed by the share of a full turn and whether it
  // runs clockwise. Half a turn clockwise from 0 fills the right side.
  renderer.FillArc({200, 260}, 0, 40, RadialFill{0, 0.5f, true}, kRed);
  // Starts at 90, pointing right, and runs a quarter clockwise to straight down. Probe (341, 281)
  // is about 29.7 from the centre, between the radii 20 and 40, while (330, 270) is about 14.1
  // away and falls in the hole.
  renderer.FillArc({320, 260}, 20, 40, RadialFill{90, 0.25f, true}, kGreen);
  renderer.FillArc({200, 360}, 0, 30, RadialFill{0, 0.25f, false}, kBlue);
  auto shot = Shot("shapes");

  const Probe probes[] = {
      {"rect centre", 40, 30, kRedRgb},
      {"rect left of it", 8, 30, kWhiteRgb},
      {"rect last column", 69, 30, kRedRgb},
      {"rect past right edge", 70, 30, kWhiteRgb},
      {"rounded centre", 140, 40, kBlueRgb},
      {"rounded top edge middle", 140, 11, kBlueRgb},
      {"rounded outside corner arc", 102, 12, kWhiteRgb},
      {"rounded outside bottom-right arc", 177, 67, kWhiteRgb},
      {"circle centre", 250, 40, kGreenRgb},
      {"circle near top", 250, 13, kGreenRgb},
      {"circle bounding-box corner", 224, 14, kWhiteRgb},
      {"L arm", 60, 115, kRedRgb},
      {"L leg", 25, 160, kRedRgb},
      {"L notch", 70, 160, kWhiteRgb},
      {"line middle", 170, 140, kBlueRgb},
      {"line beside", 170, 125, kWhiteRgb},
      {"outline left band", 252, 140, kGreenRgb},
      {"outline top band", 290, 102, kGreenRgb},
      {"outline hollow", 290, 140, kWhiteRgb},
      {"ring hollow", 80, 260, kWhiteRgb},
      {"ring band", 80, 223, kBlueRgb},
      {"ring outside", 80, 217, kWhiteRgb},
      {"half pie right", 220, 260, kRedRgb},
      {"half pie left", 180, 260, kWhiteRgb},
      {"sector down-right", 341, 281, kGreenRgb},
      {"sector up-right", 341, 239, kWhiteRgb},
      {"sector hole", 330, 270, kWhiteRgb},
      {"counter-clockwise quarter up-left", 190, 350, kBlueRgb},
      {"counter-clockwise quarter up-right", 210, 350, kWhiteRgb},
  };
  for (const Probe& p : probes) EXPECT_TRUE(Near(shot->At(p.x, p.y), p.expected, 0)) << p.what;
}

// Shapes are drawn as triangle fans and strips: a seam drawn twice would blend twice.
TEST_F(RendererFixture, TranslucentShapesBlendOnceEverywhere) {
  renderer.BeginFrame(Color::Black());
  // Over black, one blend gives 255 * 0.5 = 127.5, which is stored as 127 or 128. A second blend
  // on the same pixel would give about 191, so an overlap is plain to see.
  const Color half{1, 0, 0, 0.5f};
  renderer.FillCircle({100, 100}, 60, half);
  renderer.FillRoundedRect({200, 40, 150, 120}, 30, half);
  // A concave outline with two arms and a gap. A simple fan from its first corner would overlap
  // itself and also cover part of the gap, so it needs a real division into triangles.
  const Vec2 comb[] = {{20, 200}, {60, 200}, {60, 300}, {100, 300}, {100, 200}, {140, 200}, {140, 380}, {20, 380}};
  renderer.FillPolygon(comb, half);
  renderer.FillArc({280, 290}, 30, 80, RadialFill{30, 0.8f, true}, half);
  auto shot = Shot("translucent");
  struct Region {
    const char* what;
    bool (*inside)(int x, int y);
  };
  // The regions stay a little inside the shapes, such as radius 57 for a circle of 60, to keep
  // edge pixels that are only partly covered out of the check.
  const Region regions[] = {
      {"circle", [](int x, int y) { return (x - 100) * (x - 100) + (y - 100) * (y - 100) < 57 * 57; }},
      {"rounded rect", [](int x, int y) { return x > 232 && x < 318 && y > 42 && y < 158; }},
      {"comb", [](int x, int y) { return (x > 21 && x < 139 && y > 301 && y < 379) || (x > 21 && x < 59 && y > 201 && y < 379); }},
      {"ring", [](int x, int y) {
         int d2 = (x - 280) * (x - 280) + (y - 290) * (y - 290);
         return d2 > 33 * 33 && d2 < 77 * 77 && x > 282 && y > 292;  // a quadrant well inside the sweep
       }},
  };
  for (const Region& region : regions) {
    int lo = 255, hi = 0, count = 0;
    for (int y = 0; y < 400; ++y) {
      for (int x = 0; x < 400; ++x) {
        if (!region.inside(x, y)) continue;
        Rgb c = shot->At(x, y);
        lo = std::min(lo, c.r);
        hi = std::max(hi, c.r);
        ++count;
      }
    }
    // Needed because a region that matches no pixel would leave lo at 255 and hi at 0, and both
    // checks below would then pass.
    ASSERT_GT(count, 100) << region.what;
    EXPECT_GE(lo, 127) << region.what;
    EXPECT_LE(hi, 128) << region.what;
  }
}

TEST_F(RendererFixture, ClipsNestAsIntersections) {
  renderer.BeginFrame(Color::Black());
  renderer.PushClip({50, 50, 100, 100});
  renderer.PushClip({100, 0, 200, 200});  // leaves x 100..150, y 50..150
  // Large enough to cover both clips entirely, so the edges that show come from the clips alone.
  renderer.FillCircle({100, 100}, 400, Color::White());
  renderer.PopClip();
  renderer.FillRect({0, 0, 10, 10}, kGreen);  // outside the outer clip
  renderer.FillRect({60, 140, 10, 10}, kRed);  // inside it
  renderer.PushClip({10, 10, 0, 0});          // empty: nothing at all
  // If an empty clip were taken for no clip at all, this would turn the probe at (300, 300) red.
  renderer.FillRect({0, 0, 400, 400}, kRed);
  renderer.PopClip();
  renderer.PopClip();
  renderer.FillRect({0, 390, 10, 10}, kBlue);
  auto shot = Shot("clips");
  const Probe probes[] = {
      {"inside both", 120, 100, kWhiteRgb},
      {"outer only", 75, 100, kBlackRgb},
      {"inner only", 160, 100, kBlackRgb},
      {"above both", 120, 40, kBlackRgb},
      {"outside outer after pop", 5, 5, kBlackRgb},
      {"inside outer after pop", 65, 145, kRedRgb},
      {"after the empty clip", 300, 300, kBlackRgb},
      {"after all pops", 5, 395, kBlueRgb},
  };
  for (const Probe& p : probes) EXPECT_TRUE(Near(shot->At(p.x, p.y), p.expected, 0)) << p.what;
}

// One pop too many and one clip left open give two log lines. The clip left open is a single
// pixel, so the red at (200, 200) shows that it didn't carry over into the next frame.
TEST_F(RendererFixture, UnbalancedClipsAreResetEachFrame) {
  LogLines log;
  renderer.BeginFrame(Color::Black());
  renderer.PopClip();
  renderer.PushClip({0, 0, 1, 1});
  renderer.EndFrame();
  renderer.BeginFrame(Color::Black());
  renderer.FillRect({0, 0, 400, 400}, kRed);
  auto shot = Shot("unbalanced");
  EXPECT_TRUE(Near(shot->At(200, 200), kRedRgb, 0));
  EXPECT_EQ(log.lines.size(), 2u);
}

// Draws the same scene in two frames and compares the PNG files byte by byte. Blended shapes and
// text are both in it, so drawing and encoding alike must give the same result each time.
TEST_F(RendererFixture, ScreenshotsAreExactAndRepeatable) {
  auto drawScene = [this] {
    renderer.BeginFrame(Color::FromBytes(20, 30, 40));
    renderer.FillRoundedRect({20, 20, 200, 100}, 25, Color{0.2f, 0.6f, 0.9f, 0.7f});
    renderer.FillCircle({300, 300}, 50, Color{1, 0.5f, 0, 0.5f});
    renderer.DrawText("Repeat 123", {20, 200, 360, 60}, TextStyle{});
  };
  drawScene();
  fs::path a = TempPath("repeat_a.png"), b = TempPath("repeat_b.png");
  ASSERT_TRUE(renderer.Screenshot(a.string()));
  renderer.EndFrame();
  drawScene();
  ASSERT_TRUE(renderer.Screenshot(b.string()));
  std::vector<char> da = FileBytes(a);
  EXPECT_FALSE(da.empty());
  EXPECT_EQ(da, FileBytes(b));
  // Translucent clear colours still give an opaque picture, as the window shows.
  renderer.BeginFrame(Color{1, 0, 0, 0.2f});
  auto shot = Shot("opaque");
  EXPECT_EQ(shot->Alpha(10, 10), 255);
}

TEST_F(RendererFixture, ScreenshotToABadPathFails) {
  LogLines log;
  EXPECT_FALSE(renderer.Screenshot("/nonexistent-dir/for/sure/shot.png"));
  EXPECT_EQ(log.lines.size(), 1u);
}

// Uses solid block glyphs, so that a probe in the middle of a measured cell is sure to hit ink.
// The probe positions are worked out from the measured size and don't depend on the metrics of a
// particular font.
TEST_F(RendererFixture, TextIsDrawnWhereItIsAligned) {
  TextStyle style;
  style.size = 40;
  style.color = kRed;
  Vec2 block = renderer.MeasureText("\xE2\x96\x88", style);  // U+2588 FULL BLOCK: a solid glyph
  ASSERT_GT(block.x, 10);
  ASSERT_GT(block.y, 30);

  renderer.BeginFrame(Color::Black());
  style.horizontal = HorizontalAlign::Center;
  style.vertical = VerticalAlign::Middle;
  // Two blocks centred in a width of 400 meet at x = 200, so the probe there hits ink wherever the
  // join falls.
  renderer.DrawText("\xE2\x96\x88\xE2\x96\x88", {0, 0, 400, 100}, style);
  style.horizontal = HorizontalAlign::Right;
  style.vertical = VerticalAlign::Top;
  renderer.DrawText("\xE2\x96\x88", {0, 100, 400, 60}, style);
  TextStyle rich = style;
  rich.horizontal = HorizontalAlign::Left;
  rich.color = Color::White();
  renderer.DrawText("<color=#00FF00>\xE2\x96\x88</color>\xE2\x96\x88", {0, 200, 400, 60}, rich);
  TextStyle plain = rich;
  plain.richText = false;
  // With rich text off all 8 characters of the string are measured, and with it on only the x, so
  // the literal width must be well over three times the styled one.
  Vec2 literal = renderer.MeasureText("<b>x</b>", plain);
  Vec2 styled = renderer.MeasureText("<b>x</b>", rich);
  auto shot = Shot("text");

  // Half a line down, added to the top of the boxes at y = 100 and y = 200, whose text is aligned
  // to the top.
  int mid = static_cast<int>(block.y / 2);
  // The rich glyphs start at the left edge, so their centres are at 0.5 and 1.5 block widths. At
  // 2.5 widths nothing may be drawn, which would catch a tag showing up as text.
  const Probe probes[] = {
      {"centred", 200, 50, kRedRgb},
      {"centred leaves the left", 100, 50, kBlackRgb},
      {"right aligned near the right", 400 - static_cast<int>(block.x / 2), 100 + mid, kRedRgb},
      {"right aligned leaves the left", 20, 100 + mid, kBlackRgb},
      {"rich first glyph", static_cast<int>(block.x / 2), 200 + mid, kGreenRgb},
      {"rich second glyph", static_cast<int>(block.x * 1.5f), 200 + mid, kWhiteRgb},
      {"rich nothing after", static_cast<int>(block.x * 2.5f), 200 + mid, kBlackRgb},
  };
  for (const Probe& p : probes) EXPECT_TRUE(Near(shot->At(p.x, p.y), p.expected, 0)) << p.what;
  EXPECT_GT(literal.x, styled.x * 3);  // the tags are drawn as text when rich text is off
}

TEST_F(RendererFixture, TextWrapsAndTruncates) {
  TextStyle style;
  style.size = 30;
  Vec2 word = renderer.MeasureText("hello", style);
  // Wide enough for either word with 5 to spare but not for both, so the break has to fall at the
  // space and the height must be exactly two lines.
  float box = std::max(word.x, renderer.MeasureText("world", style).x) + 5;
  Vec2 one = renderer.MeasureText("hello world", style);
  Vec2 wrapped = renderer.MeasureText("hello world", style, box);
  EXPECT_FLOAT_EQ(wrapped.y, one.y * 2);
  EXPECT_LE(wrapped.x, box);
  TextStyle bold = style;
  bold.bold = true;
  EXPECT_GT(renderer.MeasureText("hello", bold).x, word.x);

  const char* threeLines = "\xE2\x96\x88\n\xE2\x96\x88\n\xE2\x96\x88";
  float line = renderer.MeasureText("\xE2\x96\x88", style).y;
  renderer.BeginFrame(Color::Black());
  TextStyle cut = style;
  cut.overflow = TextOverflow::Truncate;
  // The box is one and a half lines high, so the second line would reach past its end. Truncating
  // leaves that line out as a whole and doesn't cut it in half.
  renderer.DrawText(threeLines, {0, 0, 100, line * 1.5f}, cut);
  renderer.DrawText(threeLines, {200, 0, 100, line * 1.5f}, style);
  auto shot = Shot("truncate");
  // The second line runs from 1 to 2 line heights, so 1.5 is its middle. The box at x = 200 keeps
  // the default overflow and shows a glyph at this height.
  int secondLine = static_cast<int>(line * 1.5f);
  EXPECT_TRUE(Near(shot->At(8, static_cast<int>(line / 2)), kWhiteRgb, 0));
  EXPECT_TRUE(Near(shot->At(8, secondLine), kBlackRgb, 0)) << "truncated line drawn";
  EXPECT_TRUE(Near(shot->At(208, secondLine), kWhiteRgb, 0)) << "overflowing line missing";
}

TEST_F(RendererFixture, TextCacheStaysWithinItsBound) {
  OpenHeadless(200, 200, 8);
  renderer.BeginFrame(Color::Black());
  TextStyle style;
  // Forty different labels against a limit of 8, so old entries have to make way while the frame
  // is still being drawn.
  for (int i = 0; i < 40; ++i) renderer.DrawText("label " + std::to_string(i), {0, 0, 200, 50}, style);
  EXPECT_LE(renderer.CachedTextTextures(), 8u);
  renderer.BeginFrame(Color::Black());
  style.color = kRed;
  style.size = 60;
  // New text after all that eviction must still come out with the right pixels, not just keep the
  // count low.
  renderer.DrawText("\xE2\x96\x88", {0, 0, 200, 100}, style);
  auto shot = Shot("cache");
  EXPECT_TRUE(Near(shot->At(15, 35), kRedRgb, 0));
}

TEST_F(RendererFixture, MissingImageIsInvalidLoggedOnceAndDrawsNothing) {
  LogLines log;
  ImageId id = renderer.LoadImage("/no/such/image.png");
  // The failure is remembered for the path, so asking again, as a game might in each frame, adds
  // no second log line.
  ImageId again = renderer.LoadImage("/no/such/image.png");
  EXPECT_FALSE(id.IsValid());
  EXPECT_FALSE(again.IsValid());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("/no/such/image.png"), std::string::npos);
  EXPECT_EQ(renderer.ImageSize(id), Vec2(0, 0));
  renderer.BeginFrame(Color::Black());
  renderer.DrawImage(id, {0, 0, 400, 400});
  // A number that no load has handed out must be ignored just like the invalid id above.
  renderer.DrawImage(ImageId{99}, {0, 0, 400, 400});
  renderer.DrawImageRadial(id, {0, 0, 400, 400}, RadialFill{0, 0.5f, true});
  auto shot = Shot("missing");
  EXPECT_TRUE(Near(shot->At(200, 200), kBlackRgb, 0));
}

TEST_F(RendererFixture, ImagesDrawScaledTintedCroppedAndRadially) {
  // Columns 0 and 1 are red, columns 2 and 3 blue, so a probe tells which part of the image ended
  // up where.
  fs::path halves = WritePng("halves.png", 4, 4, [](int x, int) { return x < 2 ? kRedRgb : kBlueRgb; });
  fs::path white = WritePng("white.png", 2, 2, [](int, int) { return kWhiteRgb; });
  ImageId h = renderer.LoadImage(halves.string());
  ImageId w = renderer.LoadImage(white.string());
  ASSERT_TRUE(h.IsValid());
  ASSERT_TRUE(w.IsValid());
  // Loading the same path again gives the id it already has.
  EXPECT_EQ(renderer.LoadImage(halves.string()), h);
  EXPECT_EQ(renderer.ImageSize(h), Vec2(4, 4));

  renderer.BeginFrame(Color::Black());
  renderer.DrawImage(h, {0, 0, 80, 80});
  renderer.DrawImage(w, {100, 0, 40, 40}, kGreen);
  // White at half strength over black gives 127.5, hence the check against 128 with a tolerance of
  // 1 instead of an exact match.
  renderer.DrawImage(w, {150, 0, 40, 40}, Color{1, 1, 1, 0.5f});
  // The last rectangle is the part to take, in pixels of the image: two columns from x = 2, which
  // is the blue half. It is stretched over the whole target, so even the left edge is blue.
  renderer.DrawImage(h, {200, 0, 40, 40}, Color::White(), Rect{2, 0, 2, 4});
  renderer.DrawImageRadial(w, {0, 100, 80, 80}, RadialFill{0, 0.5f, true});
  // A quarter counter-clockwise from the top fills only the upper left part of the target, x 100
  // to 140 and y 100 to 140.
  renderer.DrawImageRadial(w, {100, 100, 80, 80}, RadialFill{0, 0.25f, false}, kGreen);
  renderer.DrawImageRadial(h, {200, 100, 80, 80}, RadialFill{0, 0.5f, true});
  auto shot = Shot("images");
  const Probe probes[] = {
      {"left half", 10, 40, kRedRgb},
      {"right half", 70, 40, kBlueRgb},
      {"tinted", 120, 20, kGreenRgb},
      {"cropped to the right half", 205, 20, kBlueRgb},
      {"radial half drawn", 60, 140, kWhiteRgb},
      {"radial half left empty", 20, 140, kBlackRgb},
      {"radial quarter counter-clockwise", 120, 110, kGreenRgb},
      {"radial quarter other side", 160, 110, kBlackRgb},
      {"radial quarter below", 120, 170, kBlackRgb},
      {"radial keeps the image's texels", 270, 140, kBlueRgb},
  };
  for (const Probe& p : probes) EXPECT_TRUE(Near(shot->At(p.x, p.y), p.expected, 0)) << p.what;
  EXPECT_TRUE(Near(shot->At(170, 20), {128, 128, 128}, 1)) << "half-transparent tint";
}

TEST(RendererOpen, FailsCleanlyWithoutADisplay) {
  // Declared first and so destroyed last: the variables are put back only after the renderer is
  // gone.
  EnvGuard env;
  // Names a driver that needs a display and then takes the display away, so opening fails the same
  // way on a desktop and on a build machine.
  env.Set("SDL_VIDEODRIVER", "x11");
  env.Set("DISPLAY", nullptr);
  env.Set("WAYLAND_DISPLAY", nullptr);
  LogLines log;
  Renderer renderer;
  RenderConfig config;
  EXPECT_FALSE(renderer.Open(config));
  EXPECT_NE(renderer.LastError().find("no display"), std::string::npos) << renderer.LastError();
  EXPECT_FALSE(renderer.IsOpen());
  // A renderer that failed to open takes every call without crashing.
  InputState input;
  renderer.BeginFrame(Color::Black());
  renderer.FillRect({0, 0, 10, 10}, kRed);
  renderer.DrawText("x", {0, 0, 10, 10}, TextStyle{});
  renderer.PushClip({0, 0, 1, 1});
  renderer.PopClip();
  renderer.EndFrame();
  renderer.PollEvents(input);
  // Calls that return something must report failure through the usual values, an invalid id and
  // false.
  EXPECT_FALSE(renderer.LoadImage("a.png").IsValid());
  EXPECT_FALSE(renderer.Screenshot(TempPath("closed.png").string()));
}

TEST(RendererOpen, RejectsABadLogicalSize) {
  LogLines log;
  Renderer renderer;
  RenderConfig config;
  // Headless, so the missing width is left as the reason to fail and the machine's display plays
  // no part.
  config.headless = true;
  config.logicalWidth = 0;
  EXPECT_FALSE(renderer.Open(config));
  EXPECT_FALSE(renderer.LastError().empty());
}

// Drawn by both renderers in the next test, so the calls are identical and any difference between
// the pictures comes from the way the renderer was opened. Blended shapes and rich text make small
// differences visible.
void DrawProbeScene(Renderer& r) {
  r.BeginFrame(Color::FromBytes(10, 20, 30));
  r.FillRoundedRect({100, 100, 300, 200}, 40, Color{0.2f, 0.8f, 0.3f, 0.8f});
  r.FillCircle({360, 700}, 120, Color{1, 0.5f, 0, 0.6f});
  TextStyle style;
  style.horizontal = HorizontalAlign::Center;
  r.DrawText("Same <b>pixels</b>", {0, 1000, 720, 80}, style);
}

// The window path letterboxes the canvas on present; what a screenshot holds must not depend on it.
TEST(RendererOpen, WindowOnTheDummyDriverShowsTheSameCanvasAsHeadless) {
  EnvGuard env;
  // SDL's dummy driver gives a window without any display, so the window path can run on any
  // machine.
  env.Set("SDL_VIDEODRIVER", "dummy");
  Renderer window;
  RenderConfig config;
  // Keeps the window on software drawing like the headless renderer; the comparison is byte by
  // byte and leaves no room for the rounding of a graphics card.
  config.forceSoftware = true;
  ASSERT_TRUE(window.Open(config)) << window.LastError();
  EXPECT_FALSE(window.IsHeadless());
  EXPECT_EQ(window.WindowSize(), Vec2(540, 960));
  // A window of 540x960 is 0.75 times the 720x1280 canvas, so x = 270 becomes 270 / 0.75 = 360.
  EXPECT_NEAR(window.WindowToLogical({270, 480}).x, 360, 1e-3f);
  fs::path windowShot = TempPath("window.png"), headlessShot = TempPath("headless.png");
  // The picture is taken in the second frame, after one EndFrame has put a frame in the window.
  // Any scale, offset or target left over from that would show up in it.
  for (int frame = 0; frame < 2; ++frame) {
    DrawProbeScene(window);
    if (frame == 1) {
      ASSERT_TRUE(window.Screenshot(windowShot.string()));
    }
    window.EndFrame();
  }
  Renderer headless;
  // The same config is used again with only this switched, so size and other settings can't
  // differ.
  config.headless = true;
  ASSERT_TRUE(headless.Open(config)) << headless.LastError();
  DrawProbeScene(headless);
  ASSERT_TRUE(headless.Screenshot(headlessShot.string()));
  std::vector<char> bytes = FileBytes(windowShot);
  EXPECT_FALSE(bytes.empty());
  EXPECT_EQ(bytes, FileBytes(headlessShot));
}

}  // namespace
}  // namespace engine
