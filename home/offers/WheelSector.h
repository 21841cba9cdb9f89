// A slice of the prize wheel (or, with no sweep, a separator line from the centre to the rim),
// drawn at the angle its transform is turned to. Widgets are not drawn rotated, so the wheel's
// slices and lines draw their own turn: centred on the rectangle, out to its shorter half-side.
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Graphic.h"

namespace Tolvane::PickerWheelUI {

class WheelSector : public engine::Graphic {
 public:
  float sweep = 0;  // degrees; 0 draws a line
  float lineThickness = 3;

  // Degrees clockwise from 12 o'clock that the sector's middle points at.
  float Heading() const;

  void DrawGraphic(engine::Renderer& renderer, const engine::RectTransform::Layout& layout, float alpha) override;

  static void Describe(engine::Fields<WheelSector>& f) {
    Graphic::Describe(f);
    f("sweep", &WheelSector::sweep)("lineThickness", &WheelSector::lineThickness);
  }
};

}  // namespace Tolvane::PickerWheelUI
