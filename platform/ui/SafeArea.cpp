/*
 * Re-anchors a panel, or shifts its children, when the safe area differs from the one last
 * applied. Refresh runs on creation and in every LateTick, and does nothing until there is a
 * Canvas above.
 */
#include "platform/ui/SafeArea.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace engine {

void SafeArea::Refresh() {
  Rect area = Screen::Find() ? Screen::Find()->SafeArea() : Rect{0, 0, 720, 1280};
  if (!gameObject().GetComponentInParent<Canvas>() || area == _lastSafeArea) return;
  auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
  Log::Info("SafeArea '" + gameObject().name() + "': (" + n(area.x) + ", " + n(area.y) + ", " + n(area.width) + ", " +
            n(area.height) + ")");
  Apply(area);
  _lastSafeArea = area;
}

void SafeArea::Apply(const Rect& area) {
  const Vec2 screen = Screen::LogicalSizeOrDefault();
  if (screen.x <= 0 || screen.y <= 0) return;
  if (!isScrollingContent) {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) rt = &gameObject().AddComponent<RectTransform>();
    // Anchors count from the bottom; the area comes top-down.
    const float bottom = screen.y - (area.y + area.height);
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {0, 0};
    // On a 720x1280 screen, an area at y 80 with height 1120 leaves bottom = 80, so the anchors
    // run from 80/1280 = 0.0625 to 1200/1280 = 0.9375.
    rt->anchorMin = {area.x / screen.x, bottom / screen.y};
    rt->anchorMax = {(area.x + area.width) / screen.x, (bottom + area.height) / screen.y};
    return;
  }
  // The shift below is relative, so a second run would add to the first.
  if (_isUpdatedScrolling) return;
  _isUpdatedScrolling = true;
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  // Converts logical pixels to reference units: an inset of 80 on a 1280 high screen with a 1920
  // high reference becomes 120.
  const float inset = area.y * canvas->referenceResolution.y / screen.y;
  for (const auto& child : gameObject().Children())
    if (auto* rt = child->GetComponent<RectTransform>()) rt->anchoredPosition.y -= inset;
}

ENGINE_REGISTER_COMPONENT(SafeArea)

}  // namespace engine
