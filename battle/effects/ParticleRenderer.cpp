/*
 * Projects each live particle of the object's effect to the screen and draws it as a filled circle
 * whose radius follows the particle's size and distance.
 */
#include "battle/effects/ParticleRenderer.h"

#include <algorithm>

#include "platform/render/Renderer.h"

ENGINE_REGISTER_COMPONENT(ParticleRenderer)

void ParticleRenderer::Draw(engine::Renderer& renderer, const engine::Camera& camera) {
  // Looked up on the first draw and kept; while none is found, every draw tries again.
  if (!system_) system_ = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
  if (!system_) return;
  // The camera's right axis in world space, so the edge point below lies across the view and its
  // distance is not foreshortened.
  const engine::Vec3 right = camera.rotation * engine::Vec3{1, 0, 0};
  for (const engine::Particle& p : system_->Particles()) {
    const engine::Vec3 s = camera.WorldToScreen(p.position);
    if (s.z <= 0) continue;
    // Half the size is the world radius: a particle of size 0.4 has its edge 0.2 units from the
    // centre.
    const engine::Vec3 edge = camera.WorldToScreen(p.position + right * (p.size * 0.5f));
    const float pixels = std::max(minPixels, engine::Vec2::Distance({s.x, s.y}, {edge.x, edge.y}));
    renderer.FillCircle({s.x, s.y}, pixels, p.color);
  }
}
