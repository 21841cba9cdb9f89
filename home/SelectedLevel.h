// A snapping carousel: its children are the entries, laid out along a horizontal scroll view.
// When the finger lets go the view glides to the nearest entry, which grows while the others
// shrink, and the entry that comes to the centre is reported once.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/ScrollRect.h"

class SelectedLevel : public engine::Component {
 public:
  static constexpr float kCentreScale = 1.3f;
  static constexpr float kSideScale = 0.8f;
  static constexpr float kStep = 0.1f;  // of the way per frame

  engine::Ref<engine::ScrollRect> scrollBar;
  float _scrollPos = 0;
  std::vector<float> pos;
  std::function<void(int)> EvtChangeElement;
  int _oldIdex = -1;

  void Tick() override;

  // Snap positions for n entries, entry i at i / (n - 1); a single entry sits at 0.
  static std::vector<float> SnapPositions(int n);
  // The entry whose snap position lies nearest to `position`; -1 without entries.
  static int NearestEntry(const std::vector<float>& pos, float position);

  // Glides to entry `index` (clamped to the entries).
  void ScrollTo(int index);
  // The scroll view's position from 0 (first entry) to 1 (last entry).
  float ScrollValue() const { return NormalizedScroll(scrollBar.Get()); }
  void SetScrollValue(float value) { SetNormalizedScroll(scrollBar.Get(), value); }
  // A horizontal scroll view's position as a fraction of how far it can scroll (0 when it cannot).
  static float NormalizedScroll(const engine::ScrollRect* scroll);
  static void SetNormalizedScroll(engine::ScrollRect* scroll, float value);
  int EntryCount() const;

  static void Describe(engine::Fields<SelectedLevel>& f) {
    f("scrollBar", &SelectedLevel::scrollBar)("_scrollPos", &SelectedLevel::_scrollPos);
  }
};
