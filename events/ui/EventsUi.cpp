/*
 * Layout, creation and null-tolerant setters for screens that build rows at run time. The usual
 * order is DestroyChildren, CreateElement for each row, then StackChildren, all possible within
 * one frame. The setters do nothing when their reference is empty.
 */
#include "events/ui/EventsUi.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransform.h"

namespace events_ui {

// Two rows 50 and 30 high with a spacing of 10 land at y 0 and -60, and the content becomes 90
// high.
void StackChildren(engine::GameObject& content, float spacing) {
  engine::Transform& parent = content.transform();
  float y = 0;
  bool first = true;
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::GameObject& child = parent.GetChild(i)->gameObject();
    // Rows marked for destruction are still children until the frame ends; counting them would
    // push the new rows down.
    if (!child.activeSelf() || child.IsDestroyPending()) continue;
    engine::RectTransform* rect = child.GetComponent<engine::RectTransform>();
    if (!rect) continue;
    if (!first) y += spacing;
    first = false;
    // With anchors and pivot at the top edge, anchoredPosition.y is the distance from the
    // content's top to the row's top. The x values are kept.
    rect->anchorMin = {rect->anchorMin.x, 1};
    rect->anchorMax = {rect->anchorMax.x, 1};
    rect->pivot = {rect->pivot.x, 1};
    rect->anchoredPosition = {rect->anchoredPosition.x, -y};
    y += rect->sizeDelta.y;
  }
  if (engine::RectTransform* box = content.GetComponent<engine::RectTransform>())
    box->sizeDelta = {box->sizeDelta.x, y};
}

engine::Component* CreateElementOf(const std::string& templateName, engine::GameObject& parent, const char* owner,
                                   engine::Component* (*find)(engine::GameObject&)) {
  engine::GameObject* made = engine::Instantiate(templateName, &parent.transform());
  engine::Component* element = made ? find(*made) : nullptr;
  if (!element) {
    engine::Log::Error(std::string(owner) + ": template '" + templateName + "' cannot be made into an element");
    // A copy without the wanted component is removed, so the parent keeps no stray row.
    if (made) engine::Destroy(*made);
  }
  return element;
}

void DestroyChildren(engine::GameObject& parent) {
  engine::Transform& t = parent.transform();
  for (int i = t.childCount() - 1; i >= 0; --i) engine::Destroy(t.GetChild(i)->gameObject());
}

float Fraction(int current, int target) {
  // Also avoids dividing by zero. Otherwise 3 of 4 gives 0.75 and 7 of 5 is held at 1.
  if (target <= 0) return 1;
  return std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f);
}

void SetFill(const engine::Ref<engine::Image>& image, float amount) {
  if (engine::Image* i = image.Get()) i->SetFillAmount(amount);
}
void SetColor(const engine::Ref<engine::Image>& image, engine::Color color) {
  if (engine::Image* i = image.Get()) i->color = color;
}
void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
  if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(value);
}
void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

}  // namespace events_ui
