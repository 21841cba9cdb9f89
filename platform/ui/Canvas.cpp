/*
 * Draws a canvas by walking its objects from its own object down, parent before children, so later
 * objects cover earlier ones. Layout and alpha pass down the recursion: each child's layout is
 * computed from its parent's, and the alpha is the product of the enabled groups met so far.
 * Graphics on an object with active mesh effects take a detour that draws one copy per resulting
 * quad. A canvas adds itself to the screen on activation and removes itself on deactivation.
 */
#include "platform/ui/Canvas.h"

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Screen.h"

namespace engine {

namespace {

// The graphic's quad through the mesh effects of its object, each resulting group of six
// vertices drawn as a moved, recoloured copy of the graphic.
void DrawWithEffects(Renderer& renderer, Graphic& g, const std::vector<BaseMeshEffect*>& effects,
                     const RectTransform::Layout& layout, float alpha) {
  const Rect& r = layout.rect;
  const float sx = layout.scale.x > 0 ? layout.scale.x : 1, sy = layout.scale.y > 0 ? layout.scale.y : 1;
  // Vertices are in canvas units with y up, the layout in pixels with y down, hence the division
  // and the sign. A rectangle at 10, 20 sized 100 by 40 at scale 2 gives bl (5, -30) and tr (55,
  // -10).
  const Vec2 bl{r.x / sx, -(r.y + r.height) / sy}, tr{(r.x + r.width) / sx, -r.y / sy};
  const Color32 c = Color32::From(g.DrawColor(alpha));
  std::vector<UIVertex> verts = {{bl, c}, {{bl.x, tr.y}, c}, {tr, c}, {tr, c}, {{tr.x, bl.y}, c}, {bl, c}};
  for (BaseMeshEffect* e : effects) e->ModifyMesh(verts);

  const Color own = g.color, tint = g.StateTint();
  // The vertex colours already hold tint and alpha, so the copies draw with a white tint and alpha
  // 1; otherwise both would count twice.
  g.SetStateTint(Color::White());
  for (size_t at = 0; at + 6 <= verts.size(); at += 6) {
    RectTransform::Layout moved = layout;
    // Only the first vertex of a group, taken as its bottom left corner, places and colours the
    // copy; the size stays that of the layout.
    moved.rect.x += (verts[at].position.x - bl.x) * sx;
    moved.rect.y -= (verts[at].position.y - bl.y) * sy;
    g.color = verts[at].color.ToColor();
    g.DrawGraphic(renderer, moved, 1);
  }
  g.color = own;
  g.SetStateTint(tint);
}

void DrawNode(Renderer& renderer, GameObject& go, const RectTransform::Layout& layout, float alpha) {
  bool clip = false;
  for (const auto& c : go.Components()) {
    if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled())
      alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    else if (auto* mask = dynamic_cast<RectMask*>(c.get()); mask && mask->enabled())
      clip = true;
  }
  if (alpha <= 0) return;
  std::vector<BaseMeshEffect*> effects;
  for (const auto& c : go.Components())
    if (auto* e = dynamic_cast<BaseMeshEffect*>(c.get()); e && e->IsActiveAndEnabled()) effects.push_back(e);
  for (const auto& c : go.Components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->IsActiveAndEnabled()) continue;
    if (effects.empty()) g->DrawGraphic(renderer, layout, alpha);
    else DrawWithEffects(renderer, *g, effects, layout, alpha);
  }
  // Pushed after the object's own graphics, so the mask cuts its children only.
  if (clip) renderer.PushClip(layout.rect);
  for (const auto& child : go.Children()) {
    if (!child->activeSelf() || Canvas::DrawsItself(*child)) continue;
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
  // A 1440 by 1280 screen against a 720 by 1280 reference gives w 1 and h 0, so a blend of 0.5
  // yields a scale of about 1.41.
  return std::exp2(w + (h - w) * m);
}

RectTransform::Layout Canvas::RootLayout() const {
  Vec2 screen = Screen::LogicalSizeOrDefault();
  float s = ScaleFactor();
  return {{0, 0, screen.x, screen.y}, {s, s}};
}

bool Canvas::IsRoot() const {
  // The walk starts at the parent, so the canvas does not count itself.
  for (GameObject* o = gameObject().Parent(); o; o = o->Parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

bool Canvas::DrawsItself(const GameObject& go) {
  auto* canvas = go.GetComponent<Canvas>();
  return canvas && canvas->enabled() && canvas->overrideSorting;
}

RectTransform::Layout Canvas::OwnLayout() const { return IsRoot() ? RootLayout() : ScreenLayoutOf(gameObject()); }

void Canvas::Draw(Renderer& renderer) const {
  if (!IsActiveAndEnabled()) return;
  DrawNode(renderer, gameObject(), OwnLayout(), 1);
}

void Canvas::OnActivated() {
  if (Screen* s = Screen::Find()) s->AddCanvas(*this);
}

void Canvas::OnDeactivated() {
  if (Screen* s = Screen::Find()) s->RemoveCanvas(*this);
}

ENGINE_REGISTER_COMPONENT(Canvas)

}  // namespace engine
