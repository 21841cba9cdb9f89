/*
 * Tests a scrolling list that keeps cell views only for the rows in sight and reuses them as it
 * moves. Rows plays the delegate: the list asks it for the number of rows, the size of each and a
 * view, and the delegate in turn gets that view from the list by naming a template. ListWorld
 * wires up the list, but shows no rows until a test calls ReloadData, so the row data can be
 * changed first.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/ui/RecyclingListView.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace ui_test {
namespace {

// shownRow is written by the delegate and dataIndex is kept by the list, so comparing them shows
// whether a reused view was filled for the right row.
class RowView : public ListCellView {
 public:
  int shownRow = -1;
  int refreshes = 0;
  void RefreshCellView() override { ++refreshes; }
};

}  // namespace
// The unnamed namespace is closed around the registration and reopened after it. Both blocks are
// the same namespace within this source file, so RowView stays visible below.
ENGINE_REGISTER_COMPONENT(RowView)
namespace {

// The screen side: rows of 100 units, except a tall header as row 0 when asked for.
class Rows : public ListViewDelegate {
 public:
  int count = 100;
  bool header = false;
  ListCellView* prototype = nullptr;
  ListCellView* headerPrototype = nullptr;
  int handedOut = 0;

  int GetNumberOfCells(RecyclingListView&) override { return count; }
  float GetCellViewSize(RecyclingListView&, int i) override { return header && i == 0 ? 960 : 100; }
  // The list may return a used view, so shownRow has to be set on every call. handedOut counts
  // these requests, not the views created. The cast relies on both templates being RowView
  // objects.
  ListCellView* GetCellView(RecyclingListView& list, int i, int) override {
    ++handedOut;
    auto& view = static_cast<RowView&>(list.GetCellView(header && i == 0 ? *headerPrototype : *prototype));
    view.shownRow = i;
    return &view;
  }
};

// A 720 x 400 list at the top of the screen, with an inactive row template beside it.
struct ListWorld : UiWorld {
  RecyclingListView* list = nullptr;
  ScrollRect* scroll = nullptr;
  Rows rows;

  ListWorld() {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& view = MakeBox("List", canvas, {0, 0, 720, 400});
    view.AddComponent<RectMask>();
    GameObject& content = MakeBox("Content", view, {0, 0, 720, 0}, false);
    scroll = &view.AddComponent<ScrollRect>();
    scroll->content = content.GetComponent<RectTransform>();
    list = &view.AddComponent<RecyclingListView>();
    rows.prototype = &MakeTemplate(canvas, "Row");
    rows.headerPrototype = &MakeTemplate(canvas, "Header");
    list->SetDelegate(&rows);
  }

  // The name given here is what the tests read back as cellIdentifier, which keeps the kinds of
  // view apart. The template is switched off last, so it takes no part in drawing or hit testing
  // itself.
  RowView& MakeTemplate(GameObject& parent, const char* name) {
    GameObject& t = MakeBox(name, parent, {0, 0, 720, 100});
    t.AddComponent<Text>().text = name;
    auto& v = t.AddComponent<RowView>();
    t.SetActive(false);
    return v;
  }

  // The set is ordered, so its first element is the topmost row in sight.
  std::set<int> Shown() const {
    std::set<int> out;
    for (ListCellView* v : list->ActiveCellViews()) out.insert(v->dataIndex);
    return out;
  }
};

// Four rows of 100 fill the height of 400, and the scroll range is 10000 - 400 = 9600. At position
// 250 the view spans 250 to 650, which touches rows 2 to 6, and row 4 appears at 400 - 250 = 150.
TEST(RecyclingList, KeepsViewsOnlyForRowsInSight) {
  ListWorld w;
  w.list->ReloadData();
  EXPECT_EQ(w.Shown(), (std::set<int>{0, 1, 2, 3}));
  EXPECT_NEAR(w.list->ScrollSize(), 100 * 100 - 400, 1e-3f);
  for (ListCellView* v : w.list->ActiveCellViews()) {
    SCOPED_TRACE(v->dataIndex);
    EXPECT_TRUE(v->gameObject().activeSelf());
    EXPECT_EQ(static_cast<RowView*>(v)->shownRow, v->dataIndex);
    EXPECT_NEAR(v->gameObject().GetComponent<RectTransform>()->ScreenRect().y, 100 * v->dataIndex, 1e-3f);
  }

  w.list->SetScrollPosition(250);  // rows 2..6 are (partly) in sight
  EXPECT_EQ(w.Shown(), (std::set<int>{2, 3, 4, 5, 6}));
  auto* row4 = w.list->ActiveCellView(4);
  ASSERT_NE(row4, nullptr);
  EXPECT_NEAR(row4->gameObject().GetComponent<RectTransform>()->ScreenRect().y, 150, 1e-3f);
}

TEST(RecyclingList, ReusesViewsWhileScrollingThroughTheWholeList) {
  ListWorld w;
  w.list->ReloadData();
  // Steps of 37 are shorter than a row, so no row is jumped over. The last step stops at 9583,
  // hence the extra move to the very end.
  for (float pos = 0; pos <= w.list->ScrollSize(); pos += 37) w.list->SetScrollPosition(pos);
  w.list->SetScrollPosition(w.list->ScrollSize());
  EXPECT_EQ(w.Shown(), (std::set<int>{96, 97, 98, 99}));
  // Every row was handed out, but only a screenful of views was ever made.
  const GameObject& content = w.scroll->content->gameObject();
  EXPECT_LE(content.Children().size(), 6u);
  EXPECT_GE(w.rows.handedOut, 100);
  // Each child of the content is either shown or waiting for reuse, so no view is lost or counted
  // twice.
  EXPECT_EQ(static_cast<int>(content.Children().size()), static_cast<int>(w.Shown().size()) + w.list->RecycledCellCount());
}

// The finger moves 300 pixels up. Only a lower bound is set for the distance, and the first row is
// worked out from the position actually reached, so a position of 290 means row 2.
TEST(RecyclingList, FollowsAFingerDrag) {
  ListWorld w;
  w.list->ReloadData();
  w.Drag({360, 380}, {360, 80}, 3);
  w.Frames(2);
  EXPECT_GT(w.list->ScrollPosition(), 150);
  EXPECT_EQ(w.Shown().count(0), 0u);
  EXPECT_EQ(*w.Shown().begin(), static_cast<int>(w.list->ScrollPosition() / 100));
}

// Indices are limited to the rows that exist and positions to the scroll range: row 98 would start
// at 9800 but stops at 9600, and 500 is treated as row 99.
TEST(RecyclingList, JumpsToADataIndexAndReloadsAtARelativePosition) {
  struct Case {
    const char* name;
    int jumpTo;
    float expectedPosition;
  };
  const Case cases[] = {
      {"Middle", 50, 5000},
      {"NearTheEndStopsAtTheEnd", 98, 9600},
      {"BeyondTheEndIsTheLastRow", 500, 9600},
      {"NegativeIsTheFirstRow", -3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListWorld w;
    w.list->ReloadData();
    w.list->JumpToDataIndex(c.jumpTo);
    EXPECT_NEAR(w.list->ScrollPosition(), c.expectedPosition, 1e-2f);
    EXPECT_EQ(*w.Shown().begin(), static_cast<int>(c.expectedPosition / 100));
  }

  ListWorld w;
  w.list->ReloadData(1);
  EXPECT_NEAR(w.list->NormalizedScrollPosition(), 1, 1e-4f);
  EXPECT_EQ(w.Shown().count(99), 1u);
  w.rows.count = 3;  // the data shrank below a screenful
  // Three rows take 300 of the 400 units, so there is nothing to scroll and the requested relative
  // position has no effect.
  w.list->ReloadData(0.5f);
  EXPECT_EQ(w.list->ScrollSize(), 0);
  EXPECT_EQ(w.Shown(), (std::set<int>{0, 1, 2}));
}

// The header is 960 tall, so row 1 starts there and appears at 960 - 900 = 60 when scrolled to
// 900. That view ends at 1300, just inside row 4, which spans 1260 to 1360.
TEST(RecyclingList, KeepsViewKindsApartAndSizesRowsByTheDelegate) {
  ListWorld w;
  w.rows.header = true;
  w.list->ReloadData();
  EXPECT_EQ(w.Shown(), (std::set<int>{0}));  // the header fills the viewport
  EXPECT_EQ(w.list->ActiveCellView(0)->cellIdentifier, "Header");
  w.list->SetScrollPosition(900);
  EXPECT_EQ(w.Shown(), (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(w.list->ActiveCellView(1)->cellIdentifier, "Row");
  EXPECT_NEAR(w.list->ActiveCellView(1)->gameObject().GetComponent<RectTransform>()->ScreenRect().y, 60, 1e-3f);
  // At 2000 the header is out of sight, so going back to 0 makes the list look for a view of that
  // kind again.
  w.list->SetScrollPosition(2000);
  w.list->SetScrollPosition(0);
  // The header's view came back from the recycled ones, not from a row's.
  EXPECT_EQ(w.list->ActiveCellView(0)->cellIdentifier, "Header");
  w.list->RefreshActiveCellViews();
  EXPECT_EQ(static_cast<RowView*>(w.list->ActiveCellView(0))->refreshes, 1);
}

TEST(RecyclingList, AGoneDelegateEmptiesTheListOnReload) {
  ListWorld w;
  GameObject& owner = GameObject::Create("Screen");
  // The delegate is also a component, so its lifetime ends with its owner and the list has to
  // notice that. It borrows the row template from the world, which outlives it.
  struct Owned : Component, Rows {};
  auto& delegate = owner.AddComponent<Owned>();
  delegate.prototype = w.rows.prototype;
  delegate.count = 5;
  w.list->SetDelegate(&delegate);
  w.list->ReloadData();
  EXPECT_EQ(w.Shown().size(), 4u);
  Destroy(owner);
  // A frame runs after Destroy so that the removal has taken effect before the reload.
  w.Frame();
  w.list->ReloadData();
  EXPECT_TRUE(w.Shown().empty());
}

}  // namespace
}  // namespace ui_test
