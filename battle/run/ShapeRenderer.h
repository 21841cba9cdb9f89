// Draws its object as a simple solid (box, upright capsule, flat circle on the ground, sphere)
// in one colour through the battle camera; sides are shaded darker than the top so rooms,
// walls and actors read from a tilted top-down view.
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/WorldDrawable.h"

class ShapeRenderer : public engine::WorldDrawable {
 public:
  enum class Shape { Box = 0, Capsule = 1, Circle = 2, Sphere = 3 };

  Shape shape = Shape::Box;
  // Local offset of the shape; box edge lengths; capsule and circle radius; capsule height.
  engine::Vec3 center;
  engine::Vec3 size{1, 1, 1};
  float radius = 0.5f;
  float height = 2;
  engine::Color color = engine::Color::White();

  void Draw(engine::Renderer& renderer, const engine::Camera& camera) override;

  template <class S>
  static void Describe(engine::Fields<S>& f) {
    WorldDrawable::Describe(f);
    f("shape", &ShapeRenderer::shape);
    f("center", &ShapeRenderer::center);
    f("size", &ShapeRenderer::size);
    f("radius", &ShapeRenderer::radius);
    f("height", &ShapeRenderer::height);
    f("color", &ShapeRenderer::color);
  }

 private:
  void DrawBox(engine::Renderer& renderer, const engine::Camera& camera);
  void DrawRings(engine::Renderer& renderer, const engine::Camera& camera, float bottom, float top);
  void DrawSphere(engine::Renderer& renderer, const engine::Camera& camera);
};
