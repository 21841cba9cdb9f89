// A paged horizontal swipe view with next and previous buttons: after a drag, or after a button,
// the view glides to the page nearest to its target position.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollRect.h"

class SwipeScrollView : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> scrollBar;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Button> btnPrev;
  float scrollPos = 0;
  std::vector<float> pos;
  int _temp = 0;
  bool _isTouch = false;

  void OnCreated() override;
  void Tick() override;

  void OnClickNextBtn();
  void OnClickPrevBtn();
  void UpdateUINextPrev();
  void DoSlideContent();
  void OnDrag(engine::PointerEventData& data);
  void OnEndDrag(engine::PointerEventData& data);

  // The pages are the children of `content`; the buttons never step past the last one.
  int PageCount() const;

  static void Describe(engine::Fields<SwipeScrollView>& f) {
    f("scrollBar", &SwipeScrollView::scrollBar)("content", &SwipeScrollView::content)("btnNext", &SwipeScrollView::btnNext)(
        "btnPrev", &SwipeScrollView::btnPrev);
  }

 private:
  bool Dragging() const;
};
