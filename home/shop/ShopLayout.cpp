/*
 * Places the active buttons of a row at equal steps.
 */
#include "home/shop/ShopLayout.h"

#include <vector>

#include "platform/ui/RectTransform.h"

namespace shop_layout {

void LineUp(std::initializer_list<engine::Button*> buttons, float x, float step, Align align) {
  std::vector<engine::RectTransform*> shown;
  for (engine::Button* button : buttons)
    if (button && button->gameObject().activeSelf())
      if (auto* rect = button->GetComponent<engine::RectTransform>()) shown.push_back(rect);
  // Three buttons at step 100 span 200: with x at 0, Centre puts them at -100, 0 and 100, Right at
  // -200, -100 and 0.
  const float span = step * (static_cast<float>(shown.size()) - 1);
  float at = align == Align::Centre ? x - span / 2 : x - span;
  for (engine::RectTransform* rect : shown) {
    rect->anchoredPosition.x = at;
    at += step;
  }
}

}  // namespace shop_layout
