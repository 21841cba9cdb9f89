// The blast of a grenade, a molotov, a rocket, a mine or a drone bullet.
#pragma once

#include "battle/weapons/IExplosion.h"

class GrenadeExplosion : public IExplosion {
 public:
  static void Describe(engine::Fields<GrenadeExplosion>& f) { IExplosion::Describe(f); }
};
