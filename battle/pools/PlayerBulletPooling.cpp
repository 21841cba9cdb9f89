/*
 * Fills one bullet list per kind on the first frame, then serves each shot from the list of the
 * requested kind. A template's index in bulletsToSpawn is its kind number, so reordering the
 * templates changes which bullet a kind fires.
 */
#include "battle/pools/PlayerBulletPooling.h"

#include "battle/pools/PoolSpawn.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

ENGINE_REGISTER_COMPONENT(PlayerBulletPooling)

void PlayerBulletPooling::OnFirstFrame() {
  for (size_t kind = 0; kind < bulletsToSpawn.size(); ++kind) {
    // Indexing creates the list even when no copy succeeds, so SpawnBullet has to test for an
    // empty list as well as a missing one.
    auto& list = Bullets[static_cast<int>(kind)];
    for (int i = 0; i < startBulletAmount; ++i) {
      engine::GameObject* copy = engine::Instantiate(bulletsToSpawn[kind], &transform());
      // Gives up on this kind only; the remaining kinds are still filled.
      if (!copy) break;
      copy->SetActive(false);
      auto* bullet = copy->GetComponent<IBullet>();
      if (!bullet) {
        engine::Log::Warning("PlayerBulletPooling: template '" + bulletsToSpawn[kind] + "' has no IBullet");
        engine::Destroy(*copy);
        break;
      }
      list.emplace_back(bullet);
    }
  }
}

IBullet* PlayerBulletPooling::SpawnBullet(float scaleSize, int typeBullet, engine::Transform& pos, float damage,
                                          const engine::Transform* target, int bulletID) {
  auto found = Bullets.find(typeBullet);
  if (found == Bullets.end() || found->second.empty()) {
    if (reported_.insert(typeBullet).second)
      engine::Log::Warning("PlayerBulletPooling: no list for bullet kind " + std::to_string(typeBullet));
    return nullptr;
  }
  // A free bullet is reused; otherwise the pool copies one for this shot.
  const bool fromPool = PoolSpawn::FirstFree(found->second) != nullptr;
  return PoolSpawn::Take<IBullet>(found->second, isCreateNew, _isHadObject, *this, pos.position(), [&](IBullet& b) {
    b.damage = damage;
    b.transform().SetLocalScale({scaleSize, scaleSize, scaleSize});
    b.id = typeBullet;
    b.transform().SetRotation(pos.rotation());
    // Aim comes last, so it sees the bullet placed, scaled and turned, though still inactive.
    b.Aim(target, bulletID, fromPool);
  });
}
