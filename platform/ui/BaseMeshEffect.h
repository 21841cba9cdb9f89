// Effects that rework a graphic's vertices before it is drawn (shadows, outlines, glints). A
// graphic is handed to the effects on its object as one quad, a triangle list of six vertices in
// canvas units (y up); every further group of six an effect appends is drawn as a copy of the
// graphic, moved by the group's offset from the quad and in the group's first colour, in order,
// so later groups lie on top.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// A vertex colour in 8-bit channels, as meshes store it.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
  // Clamped to 0..1 and rounded half to even.
  static Color32 From(Color c);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

struct UIVertex {
  Vec2 position;
  Color32 color;
};

class BaseMeshEffect : public Component {
 public:
  // Runs each time the graphic is drawn; nothing happens while the effect is inactive.
  virtual void ModifyMesh(std::vector<UIVertex>& verts) = 0;
};

}  // namespace engine
