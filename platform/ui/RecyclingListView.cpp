/*
 * Maps a scroll position to the few rows that need a view. ReloadData asks the delegate for the
 * row count and sizes, builds the parallel arrays offsets_ and sizes_, sizes the content and
 * scrolls; Layout then recycles the views out of sight and asks the delegate for the missing ones.
 * A delegate gets its views through GetCellView, which looks among the recycled ones before it
 * copies the prototype. ReloadData has to run before rows can appear, and again whenever the data
 * changes.
 */
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace engine {

ScrollRect* RecyclingListView::Scroll() const {
  if (ScrollRect* s = scrollRect.Get()) return s;
  return gameObject().GetComponent<ScrollRect>();
}

RectTransform* RecyclingListView::Content() const {
  ScrollRect* s = Scroll();
  return s ? s->content.Get() : nullptr;
}

ListViewDelegate* RecyclingListView::Delegate() const {
  if (delegateToken_ && !delegateToken_->alive) return nullptr;
  return delegate_;
}

// The token tells Delegate() whether the object still lives. A delegate that is not an Object has
// no token, so its owner must replace it here before it goes away.
void RecyclingListView::SetDelegate(ListViewDelegate* delegate) {
  delegate_ = delegate;
  auto* object = dynamic_cast<Object*>(delegate);
  delegateToken_ = object ? object->Token() : nullptr;
}

// The scroll view may not be there yet, so ReloadData and LateTick keep trying. Once connected,
// hooked_ prevents a second connection, which would lay out twice per move.
void RecyclingListView::Hook() {
  if (hooked_) return;
  if (ScrollRect* s = Scroll()) {
    s->onValueChanged.Connect(this, [this] { Layout(); });
    hooked_ = true;
  }
}

float RecyclingListView::ScrollPosition() const {
  ScrollRect* s = Scroll();
  return s ? s->VerticalScrollPosition() : 0;
}

float RecyclingListView::ScrollSize() const {
  ScrollRect* s = Scroll();
  RectTransform* c = Content();
  if (!s || !c) return 0;
  return std::max(0.0f, c->Size().y - s->ViewportSize().y);
}

float RecyclingListView::NormalizedScrollPosition() const {
  float size = ScrollSize();
  return size > 0 ? std::clamp(ScrollPosition() / size, 0.0f, 1.0f) : 0;
}

void RecyclingListView::SetScrollPosition(float position) {
  ScrollRect* s = Scroll();
  if (!s) return;
  s->StopMovement();
  s->SetVerticalScrollPosition(std::clamp(std::isfinite(position) ? position : 0, 0.0f, ScrollSize()));
  // Called directly because the scroll view raises no event when the position stays the same, and
  // after a reload the rows must be filled even then.
  Layout();
}

void RecyclingListView::ReloadData(float scrollPositionFactor) {
  Hook();
  RectTransform* content = Content();
  if (!content) {
    Log::Warning("RecyclingListView '" + gameObject().name() + "': no scroll content to list into");
    return;
  }
  for (auto& [index, view] : active_)
    if (view) Recycle(*view);
  active_.clear();
  offsets_.clear();
  sizes_.clear();

  ListViewDelegate* d = Delegate();
  const int count = d ? std::max(0, d->GetNumberOfCells(*this)) : 0;
  float y = paddingTop;
  for (int i = 0; i < count; ++i) {
    float size = d->GetCellViewSize(*this, i);
    if (!std::isfinite(size) || size < 0) {
      Log::Warning("RecyclingListView '" + gameObject().name() + "': row " + std::to_string(i) + " has size " +
                   std::to_string(size) + ", shown as 0");
      size = 0;
    }
    // Spacing goes between rows only. With paddingTop 10, spacing 5 and sizes 100 and 50, the
    // offsets are 10 and 115, and y ends at 165 before the bottom padding.
    if (i > 0) y += spacing;
    offsets_.push_back(y);
    sizes_.push_back(size);
    y += size;
  }
  y += paddingBottom;

  // The content hangs from the viewport's top and is as tall as the rows.
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  content->sizeDelta = {0, y};
  laidOutAt_ = -1;
  float factor = std::isfinite(scrollPositionFactor) ? std::clamp(scrollPositionFactor, 0.0f, 1.0f) : 0;
  // ScrollSize() reads the content height, so this has to follow the new sizeDelta.
  SetScrollPosition(factor * ScrollSize());
}

void RecyclingListView::JumpToDataIndex(int dataIndex) {
  if (offsets_.empty()) return;
  dataIndex = std::clamp(dataIndex, 0, NumberOfCells() - 1);
  SetScrollPosition(offsets_[dataIndex]);
}

ListCellView& RecyclingListView::GetCellView(const ListCellView& prototype) {
  const std::string id = prototype.cellIdentifier.empty() ? prototype.gameObject().name() : prototype.cellIdentifier;
  for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
    ListCellView* v = it->Get();
    if (v && v->cellIdentifier == id) {
      recycled_.erase(it);
      return *v;
    }
  }
  // Reached only when no recycled view matched; entries whose view has been destroyed are dropped
  // here.
  std::erase_if(recycled_, [](const Ref<ListCellView>& r) { return !r; });

  const GameObject& source = prototype.gameObject();
  // An object may carry several cell views. The prototype's position among its components picks
  // the matching one in the copy.
  size_t slot = 0;
  for (; slot < source.Components().size(); ++slot)
    if (source.Components()[slot].get() == &prototype) break;
  RectTransform* content = Content();
  GameObject& copy = Instantiate(source, content ? &content->transform() : nullptr);
  copy.SetActive(false);  // shown once placed
  auto* view = slot < copy.Components().size() ? dynamic_cast<ListCellView*>(copy.Components()[slot].get()) : nullptr;
  if (!view) view = copy.GetComponent<ListCellView>();
  // Stores the resolved id, so a copy of a prototype without an identifier is still found under
  // the prototype's object name when it is reused.
  view->cellIdentifier = id;
  return *view;
}

void RecyclingListView::Recycle(ListCellView& view) {
  view.gameObject().SetActive(false);
  view.dataIndex = -1;
  recycled_.emplace_back(&view);
}

void RecyclingListView::Layout() {
  // A delegate that scrolls the list from inside GetCellView would come back here through
  // onValueChanged and change active_ in the middle of the loop.
  if (inLayout_) return;
  RectTransform* content = Content();
  ScrollRect* scroll = Scroll();
  if (!content || !scroll) return;
  inLayout_ = true;
  const float top = scroll->VerticalScrollPosition();
  const float bottom = top + scroll->ViewportSize().y;
  laidOutAt_ = top;

  // A row that merely touches an edge of the viewport does not count as visible.
  auto visible = [&](int i) { return offsets_[i] + sizes_[i] > top && offsets_[i] < bottom; };
  for (auto it = active_.begin(); it != active_.end();) {
    if (!it->second || it->first >= NumberOfCells() || !visible(it->first)) {
      if (it->second) Recycle(*it->second);
      it = active_.erase(it);
    } else {
      ++it;
    }
  }
  // The first row that ends below the top edge.
  auto first = std::upper_bound(offsets_.begin(), offsets_.end(), top);
  // Steps back to the last row starting at or above the top edge: with offsets 0, 100, 200 and top
  // 150, upper_bound finds index 2 and i becomes 1. That row may already have ended, when the edge
  // lies in the spacing after it; visible() then skips it.
  int i = first == offsets_.begin() ? 0 : static_cast<int>(first - offsets_.begin()) - 1;
  ListViewDelegate* d = Delegate();
  for (; d && i < NumberOfCells() && offsets_[i] < bottom; ++i) {
    if (!visible(i) || active_.count(i)) continue;
    ListCellView* view = d->GetCellView(*this, i, i);
    if (!view) {
      Log::Warning("RecyclingListView '" + gameObject().name() + "': no view for row " + std::to_string(i));
      continue;
    }
    view->dataIndex = i;
    view->cellIndex = i;
    GameObject& go = view->gameObject();
    // The delegate may hand over a view that lives elsewhere, but the anchors below only make
    // sense under the content.
    if (go.transform().parent() != &content->transform()) go.transform().SetParent(&content->transform(), false);
    auto* rt = go.GetComponent<RectTransform>();
    if (!rt) rt = &go.AddComponent<RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    // Anchored y counts upwards from the content's top edge, so a row at offset 115 sits at -115.
    rt->anchoredPosition = {0, -offsets_[i]};
    rt->sizeDelta = {0, sizes_[i]};
    go.SetActive(true);
    active_[i] = view;
  }
  inLayout_ = false;
}

ListCellView* RecyclingListView::ActiveCellView(int dataIndex) const {
  auto it = active_.find(dataIndex);
  return it == active_.end() ? nullptr : it->second.Get();
}

std::vector<ListCellView*> RecyclingListView::ActiveCellViews() const {
  std::vector<ListCellView*> out;
  for (const auto& [index, view] : active_)
    if (view) out.push_back(view.Get());
  return out;
}

void RecyclingListView::RefreshActiveCellViews() {
  // Loops over a copied list, so a refresh that scrolls and thereby changes active_ does not
  // invalidate the iteration.
  for (ListCellView* v : ActiveCellViews()) v->RefreshCellView();
}

void RecyclingListView::LateTick() {
  Hook();
  // Catches content that was moved without the scroll view's event. Comparing with laidOutAt_
  // avoids a layout in frames where nothing moved.
  if (!sizes_.empty() && ScrollPosition() != laidOutAt_) Layout();
}

ENGINE_REGISTER_COMPONENT(RecyclingListView)

}  // namespace engine
