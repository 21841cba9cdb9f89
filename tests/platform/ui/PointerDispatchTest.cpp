/*
 * Checks which object a pointer hits and what buttons, toggles and event triggers make of it. The
 * raycast tests query the dispatcher directly with the screen's sorted canvases, so they need no
 * press and no frame. The control tests go through the input helpers of UiWorld, and count
 * callbacks to see that each gesture is reported the right number of times and in the right order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace ui_test {
namespace {

GameObject* HitAt(UiWorld& w, Vec2 p) { return PointerDispatcher::Raycast(p, w.screen.SortedCanvases()); }

// Gives a miss a name of its own, so hits and misses can be compared as text and a failure shows
// what was hit instead.
std::string NameAt(UiWorld& w, Vec2 p) {
  GameObject* hit = HitAt(w, p);
  return hit ? hit->name() : "none";
}

// The three boxes overlap at (160, 160), so canvas order decides first and sibling order only
// within a canvas. Changing sortOrder takes effect on the next query: at -1 the popup falls behind
// both boxes of the low canvas.
TEST(Raycast, FindsTheTopmostTarget) {
  UiWorld w;
  GameObject& low = w.MakeCanvas("Low", 0);
  GameObject& high = w.MakeCanvas("High", 5);
  w.MakeBox("LowBack", low, {0, 0, 720, 1280});
  w.MakeBox("LowFront", low, {100, 100, 200, 200});  // later sibling: drawn and hit on top
  w.MakeBox("HighPopup", high, {150, 150, 100, 100});
  GameObject& label = w.MakeBox("Label", low, {400, 400, 100, 100}, false);
  label.AddComponent<Text>().text = "not a target";

  EXPECT_EQ(NameAt(w, {160, 160}), "HighPopup");
  EXPECT_EQ(NameAt(w, {110, 110}), "LowFront");
  EXPECT_EQ(NameAt(w, {500, 900}), "LowBack");
  EXPECT_EQ(NameAt(w, {450, 450}), "LowBack");  // labels let the pointer through by default
  high.GetComponent<Canvas>()->sortOrder = -1;
  EXPECT_EQ(NameAt(w, {160, 160}), "LowFront");
}

// The inner canvas has order 4 from the start, but that counts for nothing until overrideSorting
// is set. It then competes with the cover at 3 on its own: 4 puts it in front, 2 behind. The panel
// around it keeps the hub's order 0 throughout.
TEST(Raycast, ANestedCanvasThatOverridesTheSortingIsHitAtItsOwnOrder) {
  UiWorld w;
  GameObject& hub = w.MakeCanvas("Hub", 0);
  GameObject& dim = w.MakeCanvas("Dim", 3);
  w.MakeBox("Cover", dim, {0, 0, 720, 1280});
  GameObject& panel = w.MakeBox("Panel", hub, {100, 100, 400, 400});
  GameObject& lifted = w.MakeBox("Lifted", panel, {50, 50, 100, 100});  // at (150, 150) on screen
  Canvas& own = lifted.AddComponent<Canvas>();
  own.sortOrder = 4;

  EXPECT_EQ(NameAt(w, {160, 160}), "Cover") << "a nested canvas is part of its parent";
  own.overrideSorting = true;
  EXPECT_EQ(NameAt(w, {160, 160}), "Lifted") << "laid out where it stands, above the cover";
  EXPECT_EQ(NameAt(w, {110, 110}), "Cover");
  own.sortOrder = 2;
  EXPECT_EQ(NameAt(w, {160, 160}), "Cover");
  dim.SetActive(false);
  EXPECT_EQ(NameAt(w, {160, 160}), "Lifted");
  EXPECT_EQ(NameAt(w, {110, 110}), "Panel");
}

// Being locked and being passable are separate: a group that is not interactable still stops the
// pointer, and only blocksRaycasts lets it through to what lies behind.
TEST(Raycast, SkipsInactiveObjectsAndBlockingGroupsButNotNonInteractableOnes) {
  UiWorld w;
  GameObject& canvas = w.MakeCanvas("Canvas");
  w.MakeBox("Back", canvas, {0, 0, 720, 1280});
  GameObject& popup = w.MakeBox("Popup", canvas, {100, 100, 300, 300});
  w.MakeBox("PopupButton", popup, {10, 10, 50, 50});
  auto& group = popup.AddComponent<CanvasGroup>();

  EXPECT_EQ(NameAt(w, {115, 115}), "PopupButton");
  group.interactable = false;  // still in the way, only its controls are locked
  EXPECT_EQ(NameAt(w, {115, 115}), "PopupButton");
  group.blocksRaycasts = false;
  EXPECT_EQ(NameAt(w, {115, 115}), "Back");
  group.blocksRaycasts = true;
  popup.SetActive(false);
  EXPECT_EQ(NameAt(w, {115, 115}), "Back");
  popup.SetActive(true);
  // (300, 300) is inside the popup but outside its button, so once the popup's own image is no
  // target, the back is hit.
  popup.GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(NameAt(w, {300, 300}), "Back");
  canvas.SetActive(false);
  EXPECT_EQ(NameAt(w, {300, 300}), "none");
}

// A button can be locked by its own flag or by a group above it, and either is enough to swallow
// the tap.
TEST(ButtonClick, FiresOnceOnTapAndOnlyWhenInteractable) {
  UiWorld w;
  GameObject& canvas = w.MakeCanvas("Canvas");
  int clicks = 0;
  Button& button = w.MakeButton("Play", canvas, {100, 100, 200, 80}, &clicks);

  w.Tap({150, 130});
  EXPECT_EQ(clicks, 1);
  w.Frames(3);  // nothing repeats a tap
  EXPECT_EQ(clicks, 1);

  button.SetInteractable(false);
  w.Tap({150, 130});
  EXPECT_EQ(clicks, 1);

  button.SetInteractable(true);
  auto& group = canvas.AddComponent<CanvasGroup>();
  group.interactable = false;
  w.Tap({150, 130});
  EXPECT_EQ(clicks, 1);
  group.interactable = true;

  // Press and release within one frame still count as a tap.
  w.screen.input().PressPointer({150, 130});
  // Both events arrive before a single frame runs, so the release must not wipe out the press.
  w.screen.input().ReleasePointer({150, 130});
  w.Frame();
  EXPECT_EQ(clicks, 2);
}

// Checks both ways a pair can fail to match: released on another button, and pressed on empty
// space before being released on a button. The sum covers both buttons at once.
TEST(ButtonClick, NeedsPressAndReleaseOnTheSameButton) {
  UiWorld w;
  GameObject& canvas = w.MakeCanvas("Canvas");
  int a = 0, b = 0;
  w.MakeButton("A", canvas, {0, 0, 100, 100}, &a);
  w.MakeButton("B", canvas, {200, 0, 100, 100}, &b);

  w.Press({50, 50});
  w.Release({250, 50});
  EXPECT_EQ(a + b, 0);

  w.Press({400, 400});  // pressed on nothing
  w.Release({50, 50});
  EXPECT_EQ(a + b, 0);
}

// The tint is kept apart from the image's own colour, so it must return to white, which changes
// nothing, after the release. No click counter is needed here, hence the null pointer.
TEST(ButtonClick, ShowsThePressedTintWhileHeld) {
  UiWorld w;
  GameObject& canvas = w.MakeCanvas("Canvas");
  Button& button = w.MakeButton("Play", canvas, {100, 100, 200, 80}, nullptr);
  auto* image = button.gameObject().GetComponent<Image>();
  w.Press({150, 130});
  EXPECT_EQ(image->StateTint(), button.pressedColor);
  w.Release({150, 130});
  EXPECT_EQ(image->StateTint(), Color::White());
  button.SetInteractable(false);
  EXPECT_EQ(image->StateTint(), button.disabledColor);
}

TEST(ButtonClick, AButtonDeactivatedByItsOwnClickGetsNoMoreEvents) {
  UiWorld w;
  GameObject& canvas = w.MakeCanvas("Canvas");
  int clicks = 0;
  Button& close = w.MakeButton("Close", canvas, {0, 0, 100, 100}, &clicks);
  // This handler is added to the one that counts, and both run on the first tap. The second tap
  // lands on an inactive button, so the count must stay at 1.
  close.onClick.Connect([&] { close.gameObject().SetActive(false); });
  w.Tap({50, 50});
  w.Tap({50, 50});
  EXPECT_EQ(clicks, 1);
}

// The toggle starts switched on, so the first tap reports false and the second true.
TEST(ToggleControl, FlipsOnTapAndShowsItsMark) {
  UiWorld w;
  GameObject& canvas = w.MakeCanvas("Canvas");
  GameObject& box = w.MakeBox("Sound", canvas, {0, 0, 100, 100});
  GameObject& mark = w.MakeBox("Mark", box, {10, 10, 20, 20});
  auto& toggle = box.AddComponent<Toggle>();
  toggle.graphic = &mark;
  std::vector<bool> heard;
  toggle.onValueChanged.Connect([&](bool on) { heard.push_back(on); });
  w.Frame();

  w.Tap({50, 50});
  w.Tap({50, 50});
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  // Sets the state from code: the mark must follow, but the listener must not hear of it, so the
  // count stays at 2.
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_FALSE(mark.activeSelf());
  EXPECT_EQ(heard.size(), 2u);
}

TEST(EventTriggers, ReportDownUpClickAndTheDragSequence) {
  UiWorld w;
  GameObject& canvas = w.MakeCanvas("Canvas");
  GameObject& pad = w.MakeBox("Pad", canvas, {0, 0, 400, 400});
  auto& trigger = pad.AddComponent<EventTrigger>();
  std::vector<std::string> seen;
  // Makes one listener for each kind of event. The label is captured by value, because the
  // parameter is gone by the time the listener runs, while the shared list is captured by
  // reference.
  auto record = [&](const char* what) { return [&seen, what](PointerEventData&) { seen.push_back(what); }; };
  trigger.AddListener(EventTriggerType::PointerDown, record("down"));
  trigger.AddListener(EventTriggerType::PointerUp, record("up"));
  trigger.AddListener(EventTriggerType::PointerClick, record("click"));
  trigger.AddListener(EventTriggerType::BeginDrag, record("begin"));
  trigger.AddListener(EventTriggerType::Drag, record("drag"));
  trigger.AddListener(EventTriggerType::EndDrag, record("end"));

  w.Tap({50, 50});
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
  seen.clear();
  // Two moves of 100 pixels each: the drag begins once, before the first drag event, and ends
  // after the pointer goes up. A gesture that became a drag reports no click.
  w.Drag({50, 50}, {250, 50}, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
}

}  // namespace
}  // namespace ui_test
