/*
 * Turns button presses and drags into one target, `scrollPos`, from 0 at the first page to 1 at
 * the last, which Tick glides the view towards. The buttons change the page index `_temp` and
 * derive the target from it; a drag sets the target, and Tick derives `_temp` from it after
 * release.
 */
#include "home/SwipeScrollView.h"

#include <algorithm>

#include "home/HomeUi.h"
#include "home/SelectedLevel.h"

ENGINE_REGISTER_COMPONENT(SwipeScrollView)

int SwipeScrollView::PageCount() const {
  engine::GameObject* c = content.Get();
  return c ? static_cast<int>(c->Children().size()) : 0;
}

void SwipeScrollView::OnCreated() {
  UpdateUINextPrev();
  if (engine::Button* b = btnNext.Get()) b->onClick.Connect(this, [this] { OnClickNextBtn(); });
  if (engine::Button* b = btnPrev.Get()) b->onClick.Connect(this, [this] { OnClickPrevBtn(); });
}

void SwipeScrollView::OnClickNextBtn() {
  // The inner max keeps the index at 0 when there are no pages.
  _temp = std::min(_temp + 1, std::max(PageCount() - 1, 0));
  UpdateUINextPrev();
  DoSlideContent();
}

void SwipeScrollView::OnClickPrevBtn() {
  _temp = std::max(_temp - 1, 0);
  UpdateUINextPrev();
  DoSlideContent();
}

void SwipeScrollView::UpdateUINextPrev() {
  home_ui::Show(btnNext, _temp < PageCount() - 1);
  home_ui::Show(btnPrev, _temp > 0);
}

void SwipeScrollView::DoSlideContent() {
  pos = SelectedLevel::SnapPositions(PageCount());
  if (_temp >= 0 && _temp < static_cast<int>(pos.size())) scrollPos = pos[static_cast<size_t>(_temp)];
}

void SwipeScrollView::OnDrag(engine::PointerEventData&) { _isTouch = true; }
void SwipeScrollView::OnEndDrag(engine::PointerEventData&) { _isTouch = false; }

// Either source counts as a drag: this component's own pointer events or the scroll view's state.
bool SwipeScrollView::Dragging() const { return _isTouch || (scrollBar && scrollBar->IsDragging()); }

void SwipeScrollView::Tick() {
  pos = SelectedLevel::SnapPositions(PageCount());
  if (pos.empty()) return;
  if (Dragging()) {
    scrollPos = SelectedLevel::NormalizedScroll(scrollBar.Get());
    return;
  }
  // With three pages at 0, 0.5 and 1, a drag released at 0.3 settles on page 1. The target stays
  // at 0.3; only the view moves to 0.5.
  const int page = SelectedLevel::NearestEntry(pos, scrollPos);
  if (page < 0) return;
  const float v = SelectedLevel::NormalizedScroll(scrollBar.Get());
  // Leftover scroll momentum would compete with the glide.
  if (scrollBar) scrollBar->StopMovement();
  SelectedLevel::SetNormalizedScroll(scrollBar.Get(), v + (pos[static_cast<size_t>(page)] - v) * SelectedLevel::kStep);
  if (page != _temp) {
    _temp = page;
    UpdateUINextPrev();
  }
}
