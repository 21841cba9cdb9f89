/*
 * Takes an effect from whichever list the caller passes, turns and plays it, and remembers it when
 * it is a new copy.
 */
#include "battle/pools/EffectPooler.h"

#include "battle/pools/PoolSpawn.h"

ENGINE_REGISTER_COMPONENT(EffectPooler)

engine::ParticleSystem* EffectPooler::SpawnThatFx(std::vector<engine::Ref<engine::ParticleSystem>>& list,
                                                  engine::Vec3 pos, engine::Quat rotation) {
  const size_t before = list.size();
  engine::ParticleSystem* fx = PoolSpawn::Take<engine::ParticleSystem>(
      list, true, hadObject_, *this, pos,
      [rotation](engine::ParticleSystem& p) { p.transform().SetRotation(rotation); },
      [](engine::ParticleSystem& p) { p.Play(); });
  // A longer list means the effect was just copied; a reused one leaves temp unchanged.
  if (fx && list.size() > before) temp = fx;
  return fx;
}
