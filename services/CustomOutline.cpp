/*
 * Recolours the glint corners first, then lays the outline copies from the resulting mesh.
 * Vertices are taken as six to a quad, two triangles each.
 */
#include "services/CustomOutline.h"

#include <algorithm>

void CustomOutline::Describe(engine::Fields<CustomOutline>& f) {
  Shadow::Describe(f);
  f("m_size", &CustomOutline::m_size)("glintEffect", &CustomOutline::glintEffect)("glintVertex",
                                                                                   &CustomOutline::glintVertex)(
      "glintWidth", &CustomOutline::glintWidth)("glintColor", &CustomOutline::glintColor);
}

void CustomOutline::ModifyMesh(std::vector<engine::UIVertex>& verts) {
  if (!IsActiveAndEnabled()) return;
  if (glintEffect) {
    const engine::Color32 glint = engine::Color32::From(glintColor);
    for (size_t i = 0; i < verts.size(); ++i) {
      const int corner = static_cast<int>(i % 6);
      // Marks glintWidth corners on either side of glintVertex. With vertex 1 and width 2 the sums
      // run from -1 to 3, so corners 0 to 3 are coloured; a negative width marks none.
      for (int k = -glintWidth; k <= glintWidth; ++k) {
        // The remainder keeps the dividend's sign; a negative one clamps to the first corner.
        if (std::clamp((k + glintVertex) % 6, 0, 6) == corner) {
          verts[i].color = glint;
          break;
        }
      }
    }
  }
  const engine::Color32 color = engine::Color32::From(effectColor);
  const float s = m_size;
  // The straight offsets are longer so the outline looks even: at size 3 the diagonals reach about
  // 4.24 and the straight ones 4.5.
  const float offsets[8][2] = {{s, s}, {s, -s}, {-s, s}, {-s, -s}, {0, 1.5f * s}, {1.5f * s, 0}, {-1.5f * s, 0}, {0, -1.5f * s}};
  size_t start = 0, end = verts.size();
  for (const auto& o : offsets) {
    ApplyShadow(verts, color, start, end, o[0], o[1]);
    // The next pass covers just the vertices the last one appended, so copies are not copied
    // again.
    start = end;
    end = verts.size();
  }
}

ENGINE_REGISTER_COMPONENT(CustomOutline)
