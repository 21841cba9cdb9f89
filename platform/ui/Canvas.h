// The root of a widget tree: the screen is its rectangle, and its widgets are drawn and hit in
// sort order (higher on top). The scaler maps the reference resolution the widgets were laid out
// for onto the logical screen, matching width (0), height (1) or a blend of both.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Renderer;

class Canvas : public Component {
 public:
  int sortOrder = 0;
  Vec2 referenceResolution{720, 1280};
  float matchWidthOrHeight = 0.5f;

  static void Describe(Fields<Canvas>& f) {
    f("sortOrder", &Canvas::sortOrder)("referenceResolution", &Canvas::referenceResolution)(
        "matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  }

  // Logical pixels per canvas unit.
  float ScaleFactor() const;
  // The screen at the canvas scale: where the canvas' children are laid out.
  RectTransform::Layout RootLayout() const;
  // No canvas above it: it is drawn on its own, not as part of another canvas.
  bool IsRoot() const;

  // Draws the canvas' widgets in hierarchy order (later siblings on top).
  void Draw(Renderer& renderer) const;

  void OnActivated() override;
  void OnDeactivated() override;
};

}  // namespace engine
