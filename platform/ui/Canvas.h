// The root of a widget tree: the screen is its rectangle, and its widgets are drawn and hit in
// sort order (higher on top). The scaler maps the reference resolution the widgets were laid out
// for onto the logical screen, matching width (0), height (1) or a blend of both. A canvas inside
// another one is drawn as part of it, unless it overrides the sorting: then it is drawn and hit
// on its own at its sort order (laid out where it stands), which lifts one control above
// whatever the canvases between the two orders draw.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Renderer;

class Canvas : public Component {
 public:
  int sortOrder = 0;
  bool overrideSorting = false;
  Vec2 referenceResolution{720, 1280};
  float matchWidthOrHeight = 0.5f;

  static void Describe(Fields<Canvas>& f) {
    f("sortOrder", &Canvas::sortOrder)("overrideSorting", &Canvas::overrideSorting)(
        "referenceResolution", &Canvas::referenceResolution)("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  }

  // Logical pixels per canvas unit.
  float ScaleFactor() const;
  // The screen at the canvas scale: where the canvas' children are laid out.
  RectTransform::Layout RootLayout() const;
  // No canvas above it: it is drawn on its own, not as part of another canvas.
  bool IsRoot() const;
  // Drawn and hit on its own, in sort order among the other such canvases: a root canvas, or a
  // nested one that overrides the sorting.
  bool IsSorted() const { return IsRoot() || overrideSorting; }
  // Where the canvas' own object lies on the screen.
  RectTransform::Layout OwnLayout() const;
  // A nested canvas that its parent canvas leaves out (it draws itself).
  static bool DrawsItself(const GameObject& go);

  // Draws the canvas' widgets in hierarchy order (later siblings on top).
  void Draw(Renderer& renderer) const;

  void OnActivated() override;
  void OnDeactivated() override;
};

}  // namespace engine
