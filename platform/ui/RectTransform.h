// The layout of a widget inside its parent's rectangle: anchors (fractions of the parent, y up
// from the bottom), the pivot, the pivot's offset from the anchors' reference point and the size
// beyond the anchors' span, in canvas units. The object's Transform local position adds to the
// anchored position and its local scale scales the rectangle around the pivot, so position and
// scale tweens move widgets as they move world objects. Rotation is not applied to widgets.
#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  static void Describe(Fields<RectTransform>& f) {
    f("anchorMin", &RectTransform::anchorMin)("anchorMax", &RectTransform::anchorMax)("pivot", &RectTransform::pivot)(
        "anchoredPosition", &RectTransform::anchoredPosition)("sizeDelta", &RectTransform::sizeDelta);
  }

  // The result of laying one rectangle out in its parent's.
  struct Layout {
    Rect rect;   // logical pixels, y down
    Vec2 scale;  // logical pixels per canvas unit, parent scales included
  };
  // `parentRect` and `parentScale` are the parent's result (for a canvas child: the screen and
  // the canvas scale factor).
  Layout Compute(const Rect& parentRect, Vec2 parentScale) const;

  // The rectangle on the logical screen, laid out from the enclosing canvas down. Without a
  // canvas above, the parent chain is laid out inside the whole screen at scale 1.
  Rect ScreenRect() const;
  Layout ScreenLayout() const;

  // The rectangle's corners in world space, which for widgets is the logical screen (z 0):
  // bottom left, top left, top right, bottom right.
  void GetWorldCorners(std::array<Vec3, 4>& corners) const;

  // Stretches over the whole parent rectangle.
  void StretchToParent();
  // The rectangle's size in canvas units, as laid out.
  Vec2 Size() const;
};

// Lays out `go` as a widget: its RectTransform when it has one, otherwise it covers its parent.
RectTransform::Layout LayoutObject(const GameObject& go, const RectTransform::Layout& parent);
// The layout an object's children are placed in (the screen for a canvas root).
RectTransform::Layout ScreenLayoutOf(const GameObject& go);

}  // namespace engine
