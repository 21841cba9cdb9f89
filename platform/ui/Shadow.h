// A drop shadow: one copy of the graphic, offset and recoloured, drawn under it. Outline-like
// effects derive from it and reuse its step that turns a range of vertices into the shadow and
// appends fresh copies of them on top.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/BaseMeshEffect.h"

namespace engine {

class Shadow : public BaseMeshEffect {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};
  // The shadow's alpha is scaled by each vertex's own alpha.
  bool useGraphicAlpha = true;

  template <class S>
  static void Describe(Fields<S>& f) {
    f("effectColor", &Shadow::effectColor)("effectDistance", &Shadow::effectDistance)("useGraphicAlpha",
                                                                                        &Shadow::useGraphicAlpha);
  }

  void ModifyMesh(std::vector<UIVertex>& verts) override;

 protected:
  // Appends a copy of verts[start, end) and turns the originals into the shadow: moved by
  // (x, y) and in `color`.
  void ApplyShadow(std::vector<UIVertex>& verts, Color32 color, size_t start, size_t end, float x, float y) const;
};

}  // namespace engine
