#include "battle/pools/DeadFxPooling.h"

#include <algorithm>

#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(DeadFxPooling)

namespace {
void Show(engine::ParticleSystem& fx, engine::Vec3 pos) {
  fx.transform().SetPosition(pos);
  fx.gameObject().SetActive(true);
  fx.Play();
}
}  // namespace

void DeadFxPooling::SpawDeadEffect(engine::Vec3 pos) {
  // The effects are taken in turn over as many as the level has (at most seven), so a level
  // with fewer never reads past its list.
  const int count = std::min(static_cast<int>(deadEffects.size()), kMaxEffects);
  if (count == 0) {
    engine::Log::Warning("DeadFxPooling: no death effects; death at (" + std::to_string(pos.x) + ", " +
                         std::to_string(pos.z) + ") shows none");
    return;
  }
  if (counting < 0 || counting >= count) counting = 0;
  if (engine::ParticleSystem* fx = deadEffects[static_cast<size_t>(counting)].Get()) Show(*fx, pos);
  counting = (counting + 1) % count;
}

void DeadFxPooling::ShowBossDieEffect(engine::Vec3 pos) {
  if (engine::ParticleSystem* fx = bossDead.Get()) Show(*fx, pos);
}
