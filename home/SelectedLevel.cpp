#include "home/SelectedLevel.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(SelectedLevel)

std::vector<float> SelectedLevel::SnapPositions(int n) {
  std::vector<float> out;
  if (n <= 0) return out;
  // With one entry there is no step between entries to divide by.
  if (n == 1) return {0.0f};
  for (int i = 0; i < n; ++i) out.push_back(static_cast<float>(i) / static_cast<float>(n - 1));
  return out;
}

int SelectedLevel::NearestEntry(const std::vector<float>& pos, float position) {
  // Within half a step of exactly one snap position, or the outermost entry past either end.
  int best = -1;
  float bestDistance = 0;
  for (size_t i = 0; i < pos.size(); ++i) {
    const float d = std::fabs(pos[i] - position);
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

int SelectedLevel::EntryCount() const { return static_cast<int>(gameObject().Children().size()); }

namespace {
float ScrollRange(const engine::ScrollRect& s) {
  engine::RectTransform* content = s.content.Get();
  return content ? std::max(content->Size().x - s.ViewportSize().x, 0.0f) : 0.0f;
}
}  // namespace

float SelectedLevel::NormalizedScroll(const engine::ScrollRect* scroll) {
  const float range = scroll ? ScrollRange(*scroll) : 0;
  return range > 0 ? scroll->HorizontalScrollPosition() / range : 0;
}

void SelectedLevel::SetNormalizedScroll(engine::ScrollRect* scroll, float value) {
  const float range = scroll ? ScrollRange(*scroll) : 0;
  if (range > 0) scroll->SetHorizontalScrollPosition(value * range);
}

void SelectedLevel::ScrollTo(int index) {
  pos = SnapPositions(EntryCount());
  if (pos.empty()) return;
  _scrollPos = pos[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(pos.size()) - 1))];
}

void SelectedLevel::Tick() {
  // Entries may come and go at any time, so the snap positions follow the children every frame.
  pos = SnapPositions(EntryCount());
  if (pos.empty()) return;
  // Only a finger on the carousel itself moves it: a press on a button elsewhere must not pull
  // the choice back to wherever the glide has got to.
  const bool held = scrollBar && scrollBar->IsDragging();
  if (held) {
    _scrollPos = ScrollValue();
  } else if (scrollBar) {
    const int target = NearestEntry(pos, _scrollPos);
    if (target >= 0) {
      const float v = ScrollValue();
      scrollBar->StopMovement();
      SetScrollValue(v + (pos[static_cast<size_t>(target)] - v) * kStep);
    }
  }
  const int centre = NearestEntry(pos, _scrollPos);
  const auto& children = gameObject().Children();
  for (size_t i = 0; i < children.size(); ++i) {
    engine::Transform& t = children[i]->transform();
    const engine::Vec3 s = t.localScale();
    const float goal = static_cast<int>(i) == centre ? kCentreScale : kSideScale;
    t.SetLocalScale({s.x + (goal - s.x) * kStep, s.y + (goal - s.y) * kStep, 1});
  }
  if (centre >= 0 && centre != _oldIdex) {
    _oldIdex = centre;
    if (EvtChangeElement) EvtChangeElement(centre);
  }
}
