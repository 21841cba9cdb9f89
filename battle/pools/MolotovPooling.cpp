/*
 * Hands out molotov bottles; null when all are busy and isCreateNew is false.
 */
#include "battle/pools/MolotovPooling.h"

#include "battle/pools/PoolSpawn.h"

ENGINE_REGISTER_COMPONENT(MolotovPooling)

Molotov* MolotovPooling::SpawnMolotov(engine::Vec3 pos) {
  return PoolSpawn::Take<Molotov>(molotovs, isCreateNew, _isHadObject, *this, pos);
}
