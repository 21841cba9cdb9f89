/*
 * Turns a graphic's vertices into a shadow with the graphic on top, inside one buffer. ModifyMesh
 * hands the whole vertex range to ApplyShadow, which appends untouched copies at the end and then
 * moves and recolours the originals in place. The shadow therefore comes first in the buffer and
 * the graphic's copies follow it.
 */
#include "platform/ui/Shadow.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color32 Color32::From(Color c) {
  // Non-finite channels become 0, since clamp would let NaN through. An alpha of 0.5 gives 127.5,
  // which rounds to 128.
  auto byte = [](float v) {
    float x = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    return static_cast<uint8_t>(std::nearbyint(x * 255.0f));  // the default rounding: half to even
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void Shadow::ApplyShadow(std::vector<UIVertex>& verts, Color32 color, size_t start, size_t end, float x,
                         float y) const {
  // Bounds the range by the size before anything is appended, so the loop never reaches its own
  // copies.
  end = std::min(end, verts.size());
  verts.reserve(verts.size() + (end > start ? end - start : 0));
  for (size_t i = start; i < end; ++i) {
    UIVertex v = verts[i];
    verts.push_back(v);
    v.position.x += x;
    v.position.y += y;
    Color32 c = color;
    // Integer product of two bytes: 128 over a vertex alpha of 128 gives 16384 / 255 = 64.
    // verts[i] still holds the original colour here, as it is overwritten only at the end of the
    // step.
    if (useGraphicAlpha) c.a = static_cast<uint8_t>((c.a * verts[i].color.a) / 255);
    v.color = c;
    verts[i] = v;
  }
}

void Shadow::ModifyMesh(std::vector<UIVertex>& verts) {
  if (!IsActiveAndEnabled()) return;
  ApplyShadow(verts, Color32::From(effectColor), 0, verts.size(), effectDistance.x, effectDistance.y);
}

ENGINE_REGISTER_COMPONENT(Shadow)

}  // namespace engine
