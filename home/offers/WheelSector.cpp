/*
 * Draws a wheel slice or separator line at the angle taken from its transform. DrawGraphic fits a
 * circle into the layout rectangle, and `sweep` decides between line and arc.
 */
#include "home/offers/WheelSector.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

using Tolvane::PickerWheelUI::WheelSector;
ENGINE_REGISTER_COMPONENT(WheelSector)

namespace Tolvane::PickerWheelUI {

// Negated because the transform's z angle grows counter-clockwise while headings grow clockwise: z
// = 270 gives -270, the same direction as 90.
float WheelSector::Heading() const {
  // The widget's own turn and its parents' (the turning part's) together; counter-clockwise z.
  return -gameObject().transform().eulerAngles().z;
}

void WheelSector::DrawGraphic(engine::Renderer& renderer, const engine::RectTransform::Layout& layout, float alpha) {
  const engine::Color c = DrawColor(alpha);
  const engine::Rect& r = layout.rect;
  if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
  const engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
  const float radius = std::min(r.width, r.height) / 2;
  const float heading = Heading();
  // At heading 90 the sine is 1 and the cosine 0, so the line runs from the centre straight to the
  // right.
  if (sweep <= 0) {
    const float rad = heading * 3.14159265358979f / 180;
    // Screen y grows downwards.
    renderer.DrawLine(centre, {centre.x + radius * std::sin(rad), centre.y - radius * std::cos(rad)},
                      lineThickness * std::min(layout.scale.x, layout.scale.y), c);
    return;
  }
  // The arc starts half a sweep before the heading: heading 90 with sweep 60 starts at 60 and
  // fills 60 / 360, a sixth of the circle.
  renderer.FillArc(centre, 0, radius, engine::RadialFill{heading - sweep / 2, sweep / 360, true}, c);
}

}  // namespace Tolvane::PickerWheelUI
