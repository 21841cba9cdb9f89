/*
 * Turns anchors, pivot and size into rectangles on the y-down logical screen. A query climbs the
 * parent chain until it meets a root canvas or an object without a parent; each level below is
 * then computed from the result of the one above. Nothing is cached here, so a query walks the
 * chain again and sees the current field values.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace engine {

RectTransform::Layout RectTransform::Compute(const Rect& parentRect, Vec2 s) const {
  const Vec3 lp = transform().localPosition();
  const Vec3 ls = transform().localScale();
  const float parentBottom = parentRect.y + parentRect.height;
  const float minX = parentRect.x + anchorMin.x * parentRect.width;
  const float maxX = parentRect.x + anchorMax.x * parentRect.width;
  // Screen y of the anchors' lower and upper edges (anchors count from the bottom).
  const float lowY = parentBottom - anchorMin.y * parentRect.height;
  const float highY = parentBottom - anchorMax.y * parentRect.height;

  const float width = (maxX - minX) + sizeDelta.x * s.x;
  const float height = (lowY - highY) + sizeDelta.y * s.y;
  const float pivotX = minX + (maxX - minX) * pivot.x + (anchoredPosition.x + lp.x) * s.x;
  // Offsets point up while the screen's y points down, hence the minus. In a 720x1280 parent at
  // scale 1, centred anchors and an anchored y of 10 put the pivot at 640 - 10 = 630; a height of
  // 100 with pivot 0.5 then starts at y 580.
  const float pivotY = lowY - (lowY - highY) * pivot.y - (anchoredPosition.y + lp.y) * s.y;

  Layout out;
  const float w = width * ls.x, h = height * ls.y;
  out.rect = {pivotX - w * pivot.x, pivotY - h * (1 - pivot.y), w, h};
  out.scale = {s.x * ls.x, s.y * ls.y};
  return out;
}

RectTransform::Layout LayoutObject(const GameObject& go, const RectTransform::Layout& parent) {
  if (auto* rt = go.GetComponent<RectTransform>()) return rt->Compute(parent.rect, parent.scale);
  return parent;
}

RectTransform::Layout ScreenLayoutOf(const GameObject& go) {
  // A root canvas spans the screen at its own scale; below it every level lays out in turn.
  if (auto* canvas = go.GetComponent<Canvas>(); canvas && canvas->IsRoot()) return canvas->RootLayout();
  if (!go.Parent()) {
    Vec2 size = Screen::LogicalSizeOrDefault();
    RectTransform::Layout screen{{0, 0, size.x, size.y}, {1, 1}};
    return LayoutObject(go, screen);
  }
  return LayoutObject(go, ScreenLayoutOf(*go.Parent()));
}

RectTransform::Layout RectTransform::ScreenLayout() const { return ScreenLayoutOf(gameObject()); }
Rect RectTransform::ScreenRect() const { return ScreenLayout().rect; }

Vec2 RectTransform::Size() const {
  Layout l = ScreenLayout();
  // The scale includes the object's own local scale, so dividing by it cancels a scale tween out
  // of the size. A zero scale gives 0 instead of a division by zero.
  return {l.scale.x != 0 ? l.rect.width / l.scale.x : 0, l.scale.y != 0 ? l.rect.height / l.scale.y : 0};
}

void RectTransform::GetWorldCorners(std::array<Vec3, 4>& corners) const {
  const Rect r = ScreenRect();
  const float left = r.x, top = r.y, right = r.x + r.width, bottom = r.y + r.height;
  corners = {Vec3{left, bottom, 0}, Vec3{left, top, 0}, Vec3{right, top, 0}, Vec3{right, bottom, 0}};
}

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

ENGINE_REGISTER_COMPONENT(RectTransform)

}  // namespace engine
