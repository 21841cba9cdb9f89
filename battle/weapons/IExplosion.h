// A blast zone handed out by the explosion pools: the damage it deals inside its sphere, its
// stun, and the effect it plays. Whom it hits belongs to the blast kinds derived from it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class IExplosion : public engine::Component {
 public:
  float damage = 0;
  float radius = 0;
  bool isStun = false;
  bool isStun_Boss = false;
  float _stunTime = 0;

  // Damage and radius, the hit sphere on or off (off: a visual blast only), stun off. The
  // blast's ground ring, when it has one, takes the radius so the player sees what it reaches.
  void Arm(float dmg, float blastRadius, bool hitColliderOn);
  // Plays the blast's effect (on the object or below it).
  void PlayEffect();

  template <class S>
  static void Describe(engine::Fields<S>&) {}
};
