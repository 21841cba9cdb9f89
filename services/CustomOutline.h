// An outline for UI graphics and labels: eight offset copies of the graphic in the effect colour
// around it, with an optional glint that recolours chosen corners of each quad.
#pragma once

#include <vector>

#include "platform/ui/Shadow.h"

class CustomOutline : public engine::Shadow {
 public:
  float m_size = 3;
  bool glintEffect = false;
  int glintVertex = 0;
  int glintWidth = 0;
  engine::Color glintColor = engine::Color::White();

  static void Describe(engine::Fields<CustomOutline>& f);

  void ModifyMesh(std::vector<engine::UIVertex>& verts) override;
};
