// The blast of a lightning strike.
#pragma once

#include "battle/weapons/IExplosion.h"

class LightningExplosion : public IExplosion {
 public:
  static void Describe(engine::Fields<LightningExplosion>& f) { IExplosion::Describe(f); }
};
