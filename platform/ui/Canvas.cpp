#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Screen.h"

namespace engine {

namespace {

void DrawNode(Renderer& renderer, GameObject& go, const RectTransform::Layout& layout, float alpha) {
  bool clip = false;
  for (const auto& c : go.Components()) {
    if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled())
      alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    else if (auto* mask = dynamic_cast<RectMask*>(c.get()); mask && mask->enabled())
      clip = true;
  }
  if (alpha <= 0) return;
  for (const auto& c : go.Components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsActiveAndEnabled()) g->DrawGraphic(renderer, layout, alpha);
  if (clip) renderer.PushClip(layout.rect);
  for (const auto& child : go.Children()) {
    if (!child->activeSelf()) continue;
    DrawNode(renderer, *child, LayoutObject(*child, layout), alpha);
  }
  if (clip) renderer.PopClip();
}

}  // namespace

float Canvas::ScaleFactor() const {
  Vec2 screen = Screen::LogicalSizeOrDefault();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // Blending in log space keeps a screen twice as wide and half as high at scale 1 for 0.5.
  float w = std::log2(screen.x / referenceResolution.x);
  float h = std::log2(screen.y / referenceResolution.y);
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(w + (h - w) * m);
}

RectTransform::Layout Canvas::RootLayout() const {
  Vec2 screen = Screen::LogicalSizeOrDefault();
  float s = ScaleFactor();
  return {{0, 0, screen.x, screen.y}, {s, s}};
}

bool Canvas::IsRoot() const {
  for (GameObject* o = gameObject().Parent(); o; o = o->Parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::Draw(Renderer& renderer) const {
  if (!IsActiveAndEnabled()) return;
  DrawNode(renderer, gameObject(), RootLayout(), 1);
}

void Canvas::OnActivated() {
  if (Screen* s = Screen::Find()) s->AddCanvas(*this);
}

void Canvas::OnDeactivated() {
  if (Screen* s = Screen::Find()) s->RemoveCanvas(*this);
}

ENGINE_REGISTER_COMPONENT(Canvas)

}  // namespace engine
