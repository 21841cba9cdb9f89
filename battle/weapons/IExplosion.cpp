#include "battle/weapons/IExplosion.h"

#include "battle/run/ShapeRenderer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics/SphereCollider.h"

void IExplosion::Arm(float dmg, float blastRadius, bool hitColliderOn) {
  damage = dmg;
  radius = blastRadius;
  isStun = false;
  isStun_Boss = false;
  _stunTime = 0;
  if (auto* sphere = GetComponent<engine::SphereCollider>()) {
    sphere->radius = blastRadius;
    sphere->SetEnabled(hitColliderOn);
  }
  if (auto* ring = GetComponent<ShapeRenderer>()) ring->radius = blastRadius;
}

void IExplosion::PlayEffect() {
  if (auto* fx = gameObject().GetComponentInChildren<engine::ParticleSystem>(true)) fx->Play();
}
