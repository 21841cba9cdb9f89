/*
 * Hands out a Molotov from the pool at the requested position, without further set-up.
 */
#include "battle/MolotovPooling.h"

#include "battle/PoolSpawn.h"

ENGINE_REGISTER_COMPONENT(MolotovPooling)

Molotov* MolotovPooling::SpawnMolotov(engine::Vec3 pos) {
  return PoolSpawn::Take<Molotov>(molotovs, isCreateNew, _isHadObject, *this, pos);
}
