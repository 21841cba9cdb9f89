/*
 * Drives an on-screen stick with fingers and keys and checks the axes it reports and where its
 * handle goes. StickWorld builds the stick, and the tests press, move and release through the
 * UiWorld helpers, then read Horizontal, Vertical and Direction. Screen offsets have y down while
 * the axes and the handle's position have y up, so the vertical sign flips between input and
 * result.
 */
#include <gtest/gtest.h>

#include "platform/ui/Joystick.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace ui_test {
namespace {

// A stick whose ring (radius 100) is centred at (200, 1000), with a handle in the ring.
struct StickWorld : UiWorld {
  Joystick* stick = nullptr;
  RectTransform* handle = nullptr;
  const Vec2 centre{200, 1000};

  StickWorld() {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& ring = MakeBox("Joystick", canvas, {100, 900, 200, 200});
    GameObject& h = GameObject::Create("Handle", &ring.transform());
    handle = &h.AddComponent<RectTransform>();
    // The handle lies over the ring, so it is taken out of hit testing and a press there reaches
    // the ring, which carries the stick.
    h.AddComponent<Image>().raycastTarget = false;
    stick = &ring.AddComponent<Joystick>();
    stick->handle = handle;
  }
};

// The expected axes are the offset divided by the ring's radius of 100, with y flipped: (-30, 40)
// gives (-0.3, -0.4). Offsets longer than the radius are cut to length 1, and (8, 0), a length of
// 0.08, falls in the dead zone.
struct DragCase {
  const char* name;
  Vec2 offset;  // from the centre, screen pixels (y down)
  Vec2 expected;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class JoystickDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(JoystickDrag, GivesAxesFromTheFingersOffset) {
  StickWorld w;
  const DragCase& c = GetParam();
  // The finger lands inside the ring, then slides (past the drag threshold) to the offset.
  w.Press(w.centre + Vec2{0, -60});
  w.Move(w.centre + c.offset);
  EXPECT_NEAR(w.stick->Horizontal(), c.expected.x, 1e-4f);
  EXPECT_NEAR(w.stick->Vertical(), c.expected.y, 1e-4f);
  w.Release(w.centre + c.offset);
  // Letting go must bring back exact zeros, for the handle as well as for the direction.
  EXPECT_EQ(w.stick->Direction(), Vec2{});
  EXPECT_EQ(w.handle->anchoredPosition, Vec2{});
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, JoystickDrag,
    ::testing::Values(DragCase{"HalfRight", {50, 0}, {0.5f, 0}}, DragCase{"UpIsPositive", {0, -80}, {0, 0.8f}},
                      DragCase{"DownLeft", {-30, 40}, {-0.3f, -0.4f}},
                      DragCase{"BeyondTheRingIsLengthOne", {0, 300}, {0, -1}},
                      DragCase{"DiagonalBeyondIsNormalised", {200, -200}, {0.70710678f, 0.70710678f}},
                      DragCase{"InsideTheDeadZoneIsNothing", {8, 0}, {0, 0}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// 300 pixels below the centre is limited to the radius, giving y = -100 because anchored positions
// count upwards.
TEST(JoystickStick, HandleFollowsTheFingerWithinTheRing) {
  StickWorld w;
  w.Press(w.centre);
  w.Move(w.centre + Vec2{0, 300});
  EXPECT_NEAR(w.handle->anchoredPosition.x, 0, 1e-3f);
  EXPECT_NEAR(w.handle->anchoredPosition.y, -100, 1e-3f);
}

// Keys add up to one direction of length at most 1: S with D gives (1, -1), scaled to (0.707,
// -0.707), and Up with W is no faster than W alone.
TEST(JoystickStick, KeysSteerWhileNoFingerIsOnIt) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    Vec2 expected;
  };
  const float d = 0.70710678f;
  const Case cases[] = {
      {"W", {Key::W}, {0, 1}},
      {"Left", {Key::Left}, {-1, 0}},
      {"SD", {Key::S, Key::D}, {d, -d}},
      {"OppositesCancel", {Key::A, Key::D}, {0, 0}},
      {"ArrowAndLetterSameWay", {Key::Up, Key::W}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StickWorld w;
    for (Key k : c.keys) w.screen.input().PressKey(k);
    w.Frame();
    EXPECT_NEAR(w.stick->Horizontal(), c.expected.x, 1e-4f);
    EXPECT_NEAR(w.stick->Vertical(), c.expected.y, 1e-4f);
    for (Key k : c.keys) w.screen.input().ReleaseKey(k);
    w.Frame();
    EXPECT_EQ(w.stick->Direction(), Vec2{});
  }
}

// The finger is still down when the stick is hidden and lifts while it is inactive. The stick must
// drop its input at once and not take up the old drag when shown again.
TEST(JoystickStick, HidingItDropsItsInput) {
  StickWorld w;
  w.Press(w.centre);
  w.Move(w.centre + Vec2{100, 0});
  EXPECT_NEAR(w.stick->Horizontal(), 1, 1e-4f);
  w.stick->gameObject().SetActive(false);
  EXPECT_EQ(w.stick->Direction(), Vec2{});
  w.Release(w.centre + Vec2{100, 0});
  w.stick->gameObject().SetActive(true);
  w.Frame();
  EXPECT_EQ(w.stick->Direction(), Vec2{});
}

}  // namespace
}  // namespace ui_test
