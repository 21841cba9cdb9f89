/*
 * Lays a mine at the heroine's position with the given damage, radius and callback, and can switch
 * all mines off at once.
 */
#include "battle/pools/ExplosiveMinePooling.h"

#include "battle/run/OnGameManager.h"
#include "battle/pools/PoolSpawn.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(ExplosiveMinePooling)

ExplosiveMine* ExplosiveMinePooling::SpawnExplosiveMine(float dmg, float radius, std::function<void()> call) {
  engine::Transform* hero = OnGameManager::Instance()->Heroine();
  // Without a heroine the mine goes to the default position.
  const engine::Vec3 at = hero ? hero->position() : engine::Vec3{};
  return PoolSpawn::Take<ExplosiveMine>(mines, isCreateNew, isHadObject, *this, at, [&](ExplosiveMine& m) {
    // Replaces the callback left from the mine's earlier use.
    m.callback = std::move(call);
    m.damg = dmg;
    m.radius = radius;
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlayExplosiveMine(false);
  });
}

void ExplosiveMinePooling::DeactivateMines() {
  for (const auto& mine : mines)
    if (mine) mine->gameObject().SetActive(false);
}
