/*
 * Tests pointer, key and window input at two levels: InputState called directly, and a headless
 * Renderer whose PollEvents turns queued SDL events into changes of an InputState. Events enter
 * the queue through the renderer's Inject calls, which take logical coordinates, or are pushed raw
 * in window pixels. Either way the pointer must come out in logical coordinates of the 720x1280
 * canvas. Flags for a press or release last one frame while held state stays, so the number and
 * order of polls matters in each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>

#include "platform/render/InputState.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {

// Both edges are reported although the pointer is no longer held at the end. Code that looked at
// pointerHeld alone would miss so short a tap. The position is that of the release, and the next
// BeginFrame clears both edges.
TEST(InputState, TapWithinOneFrameReportsDownAndUp) {
  InputState in;
  in.BeginFrame();
  in.PressPointer({10, 20});
  in.ReleasePointer({12, 22});
  EXPECT_TRUE(in.pointerDown);
  EXPECT_TRUE(in.pointerUp);
  EXPECT_FALSE(in.pointerHeld);
  EXPECT_EQ(in.pointerPosition, Vec2(12, 22));
  in.BeginFrame();
  EXPECT_FALSE(in.pointerDown);
  EXPECT_FALSE(in.pointerUp);
}

TEST(InputState, ReleaseWithoutPressIsNotAnUp) {
  InputState in;
  in.ReleasePointer({1, 1});
  EXPECT_FALSE(in.pointerUp);
}

TEST(InputState, LosingFocusReleasesWhatIsHeld) {
  InputState in;
  in.PressPointer({5, 5});
  in.PressKey(Key::W);
  // Ends the frame of the press, so the pointer and W are simply held when focus goes. It has to
  // come before LoseFocus, since BeginFrame would clear the pointerUp which that call sets.
  in.BeginFrame();
  in.LoseFocus();
  EXPECT_TRUE(in.focusLost);
  EXPECT_FALSE(in.hasFocus);
  EXPECT_TRUE(in.pointerUp);
  EXPECT_FALSE(in.pointerHeld);
  EXPECT_FALSE(in.KeyHeld(Key::W));
}

// The renderer side: synthetic events go through SDL's queue and the letterbox.
class InputPolling : public ::testing::Test {
 protected:
  // Returns void because gtest's ASSERT macros need it. A failed assertion leaves only this
  // function, not the test that called it.
  void Open(int windowW, int windowH) {
    RenderConfig config;
    config.headless = true;
    config.windowWidth = windowW;
    config.windowHeight = windowH;
    ASSERT_TRUE(renderer.Open(config)) << renderer.LastError();
    renderer.PollEvents(input);  // drain anything left by earlier tests
  }
  // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
  // number on error, so anything but 1 fails.
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
  Renderer renderer;
  InputState input;
};

// The window is 1.5 times the canvas, so logical (100, 200) lies at window pixel (150, 300). The
// tolerance of 0.5 leaves room for rounding to whole pixels: half a window pixel is 0.33 logical
// units.
TEST_F(InputPolling, InjectedPointerArrivesInLogicalCoordinates) {
  Open(1080, 1920);
  renderer.InjectPointer(PointerPhase::Down, {100, 200});
  renderer.PollEvents(input);
  EXPECT_TRUE(input.pointerDown);
  EXPECT_TRUE(input.pointerHeld);
  EXPECT_NEAR(input.pointerPosition.x, 100, 0.5f);
  EXPECT_NEAR(input.pointerPosition.y, 200, 0.5f);

  renderer.InjectPointer(PointerPhase::Move, {300, 400});
  renderer.PollEvents(input);
  EXPECT_FALSE(input.pointerDown);
  EXPECT_TRUE(input.pointerHeld);
  EXPECT_NEAR(input.pointerPosition.x, 300, 0.5f);

  renderer.InjectPointer(PointerPhase::Up, {300, 400});
  renderer.PollEvents(input);
  EXPECT_TRUE(input.pointerUp);
  EXPECT_FALSE(input.pointerHeld);
}

// The click at x, y is in window pixels, and logical is where it should land on the canvas.
struct RawClickCase {
  const char* name;
  int windowW, windowH;
  int x, y;
  Vec2 logical;
};
// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const RawClickCase& c, std::ostream* os) { *os << c.name; }

// InputPolling already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RawClick : public InputPolling, public ::testing::WithParamInterface<RawClickCase> {};

// What a test driving the real window pushes: SDL events in window pixels.
TEST_P(RawClick, WindowPixelsAreConvertedThroughTheLetterbox) {
  const RawClickCase& c = GetParam();
  Open(c.windowW, c.windowH);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = c.x;
  e.button.y = c.y;
  Push(e);
  renderer.PollEvents(input);
  EXPECT_TRUE(input.pointerDown);
  EXPECT_NEAR(input.pointerPosition.x, c.logical.x, 0.01f);
  EXPECT_NEAR(input.pointerPosition.y, c.logical.y, 0.01f);
}

// In the 1280x720 window the scale is 720 / 1280 = 0.5625, the canvas is 405 pixels wide and each
// bar 437.5. A click at x = 1280 gives (1280 - 437.5) / 0.5625 = 1497.7778, well past the canvas
// width of 720: clicks on a bar are reported where they fall and not clamped.
INSTANTIATE_TEST_SUITE_P(Windows, RawClick,
                         ::testing::Values(RawClickCase{"sameSize", 720, 1280, 360, 640, {360, 640}},
                                           RawClickCase{"largerPortrait", 1080, 1920, 540, 960, {360, 640}},
                                           RawClickCase{"landscape", 1280, 720, 640, 360, {360, 640}},
                                           RawClickCase{"landscapeRightBar", 1280, 720, 1280, 0, {1497.7778f, 0}}),
                         [](const ::testing::TestParamInfo<RawClickCase>& info) { return std::string(info.param.name); });

TEST_F(InputPolling, OnlyTheLeftButtonIsTheFinger) {
  Open(720, 1280);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.state = SDL_PRESSED;
  Push(e);
  renderer.PollEvents(input);
  EXPECT_FALSE(input.pointerDown);
}

TEST_F(InputPolling, KeysArePressedOnceAndHeldUntilReleased) {
  Open(720, 1280);
  renderer.InjectKey(Key::W, true);
  renderer.PollEvents(input);
  EXPECT_TRUE(input.KeyPressed(Key::W));
  EXPECT_TRUE(input.KeyHeld(Key::W));

  // While a key stays down, SDL sends further key-down events with repeat set. They must not count
  // as new presses.
  SDL_Event repeat{};
  repeat.type = SDL_KEYDOWN;
  repeat.key.repeat = 1;
  repeat.key.keysym.scancode = SDL_SCANCODE_W;
  Push(repeat);
  renderer.PollEvents(input);
  EXPECT_FALSE(input.KeyPressed(Key::W));
  EXPECT_TRUE(input.KeyHeld(Key::W));

  renderer.InjectKey(Key::W, false);
  renderer.PollEvents(input);
  EXPECT_FALSE(input.KeyHeld(Key::W));
}

TEST_F(InputPolling, EscapeAndThePhoneBackButtonAreBack) {
  Open(720, 1280);
  renderer.InjectKey(Key::Escape, true);
  renderer.PollEvents(input);
  EXPECT_TRUE(input.KeyPressed(Key::Escape));
  EXPECT_TRUE(input.KeyPressed(Key::Back));
  renderer.InjectKey(Key::Escape, false);
  // The mapping goes one way: Escape also raises Back, but Back must not raise Escape.
  renderer.InjectKey(Key::Back, true);
  renderer.PollEvents(input);
  EXPECT_TRUE(input.KeyPressed(Key::Back));
  EXPECT_FALSE(input.KeyHeld(Key::Escape));
}

TEST_F(InputPolling, WindowEventsAndQuit) {
  Open(720, 1280);
  // The two data fields carry the new width and height of a size change; the other events here
  // leave them 0.
  auto windowEvent = [](Uint8 kind, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
  };
  // Pressed directly on the state, so that the loss of focus has something to release.
  input.PressPointer({1, 1});
  Push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  renderer.PollEvents(input);
  EXPECT_TRUE(input.focusLost);
  EXPECT_TRUE(input.pointerUp);
  EXPECT_TRUE(input.minimized);
  EXPECT_TRUE(input.isMinimized);

  Push(windowEvent(SDL_WINDOWEVENT_RESTORED));
  Push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  Push(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 720));
  renderer.PollEvents(input);
  EXPECT_TRUE(input.restored);
  EXPECT_FALSE(input.isMinimized);
  EXPECT_TRUE(input.focusGained);
  EXPECT_TRUE(input.windowResized);
  EXPECT_EQ(input.windowSize, Vec2(1280, 720));
  // The new window shape is used for the next clicks.
  EXPECT_NEAR(renderer.WindowToLogical({640, 360}).x, 360, 1e-3f);

  renderer.InjectQuit();
  renderer.PollEvents(input);
  EXPECT_TRUE(input.quitRequested);
  // This poll brings no new event. The request to quit outlives it, unlike a press, which lasts
  // one frame.
  renderer.PollEvents(input);
  EXPECT_TRUE(input.quitRequested);
}

}  // namespace
}  // namespace engine
