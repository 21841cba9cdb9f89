/*
 * Hands out ground fires through the shared pool routine; element 0 serves both as the source of
 * copies and as the size reference.
 */
#include "battle/pools/MolotovFirePooling.h"

#include "battle/pools/PoolSpawn.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(MolotovFirePooling)

MolotovFire* MolotovFirePooling::SpawnMolotovFire(engine::Vec3 pos) {
  return PoolSpawn::Take<MolotovFire>(molotovFires, isCreateNew, _isHadObject, *this, pos);
}

float MolotovFirePooling::GetMolotovFireVfxScaleSize() const {
  const MolotovFire* first = molotovFires.empty() ? nullptr : molotovFires.front().Get();
  if (!first || !first->molotovFireFx) {
    engine::Log::Warning("MolotovFirePooling: no fire effect on element 0; scale 1 assumed");
    return 1;
  }
  // Local scale, so scaling on parent objects is left out.
  return first->molotovFireFx->transform().localScale().x;
}
