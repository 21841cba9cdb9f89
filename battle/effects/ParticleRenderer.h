// Draws the live particles of the effect on its object as soft round dots through the battle
// camera, so bursts, flashes and stun sparks show without art.
#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/WorldDrawable.h"

class ParticleRenderer : public engine::WorldDrawable {
 public:
  // Smallest dot on screen, so distant sparks do not vanish.
  float minPixels = 2;

  void Draw(engine::Renderer& renderer, const engine::Camera& camera) override;

  static void Describe(engine::Fields<ParticleRenderer>& f) {
    WorldDrawable::Describe(f);
    f("minPixels", &ParticleRenderer::minPixels);
  }

 private:
  engine::Ref<engine::ParticleSystem> system_;
};
