// Paints the equipment tab's heroine preview, a model of widgets, in the look her PlayerCostume
// (on the same object) gives the model's parts: each part's widgets take the colour of the
// material the costume put on it, and its label names the copy worn there. The parts' mesh
// renderers only carry that look: they stay off, the widgets draw the preview over the list.
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"

class PreviewOutfit : public engine::Component {
 public:
  engine::Color bareColor{0.22f, 0.27f, 0.37f, 1};  // a part the costume has not dressed

  // Every frame: the costume is redressed by whoever changes what she wears (the item popup, a
  // character preview), and the widgets follow it without being told.
  void LateTick() override { Paint(); }
  void Paint();

  static void Describe(engine::Fields<PreviewOutfit>& f) { f("bareColor", &PreviewOutfit::bareColor); }
};
