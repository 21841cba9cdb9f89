// A vertical list of any length over a scroll view that keeps views only for the rows in sight:
// rows that scroll out give their views back for reuse, rows that scroll in get one from the
// delegate. The list sizes the scroll content to the rows and places each view at its row.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/ListCellView.h"
#include "platform/ui/ListViewDelegate.h"
#include "platform/ui/ScrollRect.h"

namespace engine {

class RecyclingListView : public Component {
 public:
  // The scroll view moved by the list; the one on the same object when none is set.
  Ref<ScrollRect> scrollRect;
  float spacing = 0;
  float paddingTop = 0;
  float paddingBottom = 0;

  static void Describe(Fields<RecyclingListView>& f) {
    f("scrollRect", &RecyclingListView::scrollRect)("spacing", &RecyclingListView::spacing)(
        "paddingTop", &RecyclingListView::paddingTop)("paddingBottom", &RecyclingListView::paddingBottom);
  }

  // A delegate that is also an engine object is dropped when that object is destroyed.
  void SetDelegate(ListViewDelegate* delegate);

  // Asks the delegate for everything again and shows the rows at a relative scroll position
  // (0 = top, 1 = bottom).
  void ReloadData(float scrollPositionFactor = 0);
  // Scrolls so that the row starts at the top of the viewport (as far as the list allows).
  void JumpToDataIndex(int dataIndex);

  // Canvas units scrolled from the top; at most ScrollSize().
  float ScrollPosition() const;
  void SetScrollPosition(float position);
  // How far the list can scroll: content height beyond the viewport's.
  float ScrollSize() const;
  float NormalizedScrollPosition() const;

  // A view of `prototype`'s kind for the delegate to fill: a recycled one when there is one,
  // else a fresh copy of the prototype under the content.
  ListCellView& GetCellView(const ListCellView& prototype);

  int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
  // The view showing a row, null when the row is out of sight.
  ListCellView* ActiveCellView(int dataIndex) const;
  std::vector<ListCellView*> ActiveCellViews() const;
  int RecycledCellCount() const { return static_cast<int>(recycled_.size()); }
  // Calls RefreshCellView on every view in sight.
  void RefreshActiveCellViews();

  void LateTick() override;

 private:
  ScrollRect* Scroll() const;
  RectTransform* Content() const;
  ListViewDelegate* Delegate() const;
  void Hook();
  void Recycle(ListCellView& view);
  void Layout();

  ListViewDelegate* delegate_ = nullptr;
  std::shared_ptr<LifeToken> delegateToken_;
  std::vector<float> offsets_, sizes_;
  std::map<int, Ref<ListCellView>> active_;
  std::vector<Ref<ListCellView>> recycled_;
  bool hooked_ = false;
  bool inLayout_ = false;
  float laidOutAt_ = -1;
};

}  // namespace engine
