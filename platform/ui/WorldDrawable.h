// Base of anything drawn in the world under the widgets (the battle's shape renderers). A
// subclass overrides Draw and projects its shape through the camera it is given:
//
//   class CircleShape : public engine::WorldDrawable {
//    public:
//     void Draw(engine::Renderer& r, const engine::Camera& cam) override {
//       engine::Vec3 s = cam.WorldToScreen(transform().position());
//       if (s.z > 0) r.FillCircle({s.x, s.y}, 20, engine::Color::White());
//     }
//   };
//
// Drawables are drawn only while active and enabled: lower `drawOrder` first, and within one
// order the farthest from the camera first, so nearer shapes cover farther ones.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"

namespace engine {

class Renderer;

class WorldDrawable : public Component {
 public:
  int drawOrder = 0;

  template <class S>
  static void Describe(Fields<S>& f) {
    f("drawOrder", &WorldDrawable::drawOrder);
  }

  virtual void Draw(Renderer& renderer, const Camera& camera) = 0;

  void OnActivated() override;
  void OnDeactivated() override;
};

}  // namespace engine
