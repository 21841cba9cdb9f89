// A bullet of the heroine's gun or of a drone, as a pool hands it out: damage, kind and aim.
// Its flight and what it hits belong to the gun's bullets.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class IBullet : public engine::Component {
 public:
  float damage = 0;
  int id = 0;
  int bulletID = 0;
  bool playerBullet = true;
  engine::Vec3 targetPos;

  // Faces the target on the ground plane; the spread of a shot is the gun's.
  void Aim(const engine::Transform* target, int bullet);

  static void Describe(engine::Fields<IBullet>& f) { f("playerBullet", &IBullet::playerBullet); }
};
