#include <gtest/gtest.h>

#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace ui_test {
namespace {

// A 400 x 400 viewport at (100, 100) over 1000 units of content with a button at content rows
// 300..400 (screen 400..500 before scrolling).
struct ScrollWorld : UiWorld {
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  int clicks = 0;

  explicit ScrollWorld(ScrollRect::MovementType movement = ScrollRect::MovementType::Elastic) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& view = MakeBox("Scroll", canvas, {100, 100, 400, 400});
    view.AddComponent<RectMask>();
    GameObject& c = MakeBox("Content", view, {0, 0, 400, 1000}, false);
    content = c.GetComponent<RectTransform>();
    MakeButton("RowButton", c, {0, 300, 400, 100}, &clicks);
    scroll = &view.AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->movementType = movement;
  }
};

TEST(ScrollDrag, AShortWiggleIsStillATapOnTheButton) {
  ScrollWorld w;
  w.Drag({200, 450}, {200, 445}, 2);  // 5 px: within the drag threshold
  EXPECT_EQ(w.clicks, 1);
  EXPECT_NEAR(w.scroll->VerticalScrollPosition(), 0, 1e-3f);
}

TEST(ScrollDrag, ADragScrollsAndDoesNotClickTheButtonUnderIt) {
  ScrollWorld w;
  auto* image = w.content->gameObject().Children()[0]->GetComponent<Image>();
  w.Press({200, 450});
  EXPECT_NE(image->StateTint(), Color::White());  // pressed
  w.Move({200, 430});  // past the threshold: the drag starts here
  // The drag took the pointer: the button no longer shows as pressed.
  EXPECT_EQ(image->StateTint(), Color::White());
  w.Move({200, 380});
  EXPECT_NEAR(w.scroll->VerticalScrollPosition(), 50, 1e-3f);
  // Released over the button, which moved along under the finger: still no tap.
  ASSERT_TRUE(image->gameObject().GetComponent<RectTransform>()->ScreenRect().Contains({200, 380}));
  w.Release({200, 380});
  EXPECT_EQ(w.clicks, 0);
}

TEST(ScrollDrag, KeepsGlidingAfterReleaseAndSlowsDown) {
  ScrollWorld w;
  w.Drag({200, 450}, {200, 350}, 4);
  float atRelease = w.scroll->VerticalScrollPosition();
  EXPECT_GT(w.scroll->Velocity().y, 0);
  w.Frames(10);
  float later = w.scroll->VerticalScrollPosition();
  EXPECT_GT(later, atRelease);
  w.Frames(300);
  EXPECT_EQ(w.scroll->Velocity().y, 0);
  EXPECT_LE(w.scroll->VerticalScrollPosition(), 600.001f);  // never past the end for good
}

TEST(ScrollDrag, EdgesClampOrSpringBackByMovementType) {
  struct Case {
    const char* name;
    ScrollRect::MovementType movement;
  };
  for (Case c : {Case{"Clamped", ScrollRect::MovementType::Clamped}, Case{"Elastic", ScrollRect::MovementType::Elastic}}) {
    SCOPED_TRACE(c.name);
    ScrollWorld w(c.movement);
    // Pull down past the top by 200 px.
    w.Press({200, 150});
    w.Move({200, 250});
    w.Move({200, 350});
    float pulled = w.scroll->VerticalScrollPosition();
    if (c.movement == ScrollRect::MovementType::Clamped) {
      EXPECT_NEAR(pulled, 0, 1e-3f);
    } else {
      EXPECT_LT(pulled, -10);   // follows the finger...
      EXPECT_GT(pulled, -200);  // ...with resistance
    }
    w.Release({200, 350});
    w.Frames(120);
    EXPECT_NEAR(w.scroll->VerticalScrollPosition(), 0, 0.5f);
  }
}

TEST(ScrollDrag, RunsWhileTheGameIsPaused) {
  ScrollWorld w;
  Time::SetTimeScale(0);
  w.Drag({200, 450}, {200, 300}, 3);
  float atRelease = w.scroll->VerticalScrollPosition();
  w.Frames(5);
  EXPECT_GT(w.scroll->VerticalScrollPosition(), atRelease);
}

TEST(ScrollDrag, MaskClipsThePointerToTheViewport) {
  ScrollWorld w;
  w.scroll->SetVerticalScrollPosition(350);  // the button's top half is scrolled out of view
  w.Tap({200, 120});  // inside the viewport: the button's lower half
  EXPECT_EQ(w.clicks, 1);
  w.Tap({200, 90});  // above the viewport, where the hidden half would be
  EXPECT_EQ(w.clicks, 1);
}

// A sideways row of cards inside the page: each drag goes to the view that moves its way, and a
// view that moves both ways keeps every drag that starts on it.
TEST(ScrollDrag, ADragGoesToTheNestedViewThatMovesItsWay) {
  struct Case {
    const char* name;
    bool rowVertical;
    Vec2 to;
    float page, row;  // scrolled afterwards: 75 of the 100 px, the drag begins at the first 25 px step
  };
  for (Case c : {Case{"up the page", false, {210, 330}, 75, 0}, Case{"along the row", false, {110, 430}, 0, 75},
                 Case{"diagonal, mostly up", false, {160, 330}, 75, 0},
                 Case{"a row that moves both ways keeps it", true, {210, 330}, 0, 75}}) {
    SCOPED_TRACE(c.name);
    ScrollWorld w;
    GameObject& rowView = w.MakeBox("Row", w.content->gameObject(), {0, 300, 400, 200});
    GameObject& cards = w.MakeBox("Cards", rowView, {0, 0, 1600, 600}, false);
    auto& row = rowView.AddComponent<ScrollRect>();
    row.content = cards.GetComponent<RectTransform>();
    row.horizontal = true;
    row.vertical = c.rowVertical;
    row.movementType = ScrollRect::MovementType::Clamped;
    row.inertia = false;
    w.scroll->inertia = false;
    w.Drag({210, 430}, c.to, 4);
    EXPECT_NEAR(w.scroll->VerticalScrollPosition(), c.page, 1e-3f);
    EXPECT_NEAR(c.rowVertical ? row.VerticalScrollPosition() : row.HorizontalScrollPosition(), c.row, 1e-3f);
  }
}

TEST(SliderControl, PressAndDragSetTheValueAlongItsRect) {
  UiWorld w;
  GameObject& canvas = w.MakeCanvas("Canvas");
  GameObject& bar = w.MakeBox("Volume", canvas, {100, 100, 400, 40});
  GameObject& fill = w.MakeBox("Fill", bar, {0, 0, 0, 0});
  fill.GetComponent<RectTransform>()->StretchToParent();
  auto& slider = bar.AddComponent<Slider>();
  slider.maxValue = 10;
  slider.fillRect = fill.GetComponent<RectTransform>();
  std::vector<float> heard;
  slider.onValueChanged.Connect([&](float v) { heard.push_back(v); });

  w.Press({200, 120});
  EXPECT_NEAR(slider.Value(), 2.5f, 1e-4f);
  w.Move({400, 120});
  EXPECT_NEAR(slider.Value(), 7.5f, 1e-4f);
  w.Move({900, 120});
  w.Release({900, 120});
  EXPECT_NEAR(slider.Value(), 10, 1e-4f);
  EXPECT_NEAR(fill.GetComponent<RectTransform>()->ScreenRect().width, 400, 1e-3f);
  EXPECT_EQ(heard.size(), 3u);

  slider.SetMaxValue(4);  // a health bar's new maximum clamps the value
  EXPECT_NEAR(slider.Value(), 4, 1e-4f);
  slider.SetValue(2);
  EXPECT_NEAR(fill.GetComponent<RectTransform>()->ScreenRect().width, 200, 1e-3f);
}

}  // namespace
}  // namespace ui_test
