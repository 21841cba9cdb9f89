/*
 * Contact callbacks fill a list of enemies, and the frame step sorts it by distance and publishes
 * the front entry as the target.
 */
#include "battle/heroine/ShooterTargets.h"

#include <algorithm>

#include "battle/heroine/NearestFirst.h"
#include "battle/run/GAME_TAGS.h"
#include "platform/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(ShooterTargets)

void ShooterTargets::OnContactEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(GAME_TAGS::TagEnemy)) return;
  if (auto* data = other.gameObject().GetComponent<EnemyData>()) listTargets.emplace_back(data);
}

// Contacts are added without a duplicate check, so an enemy that touched twice has two entries;
// this erases both.
void ShooterTargets::RemoveTarget(EnemyData* enemy) {
  std::erase_if(listTargets, [enemy](const engine::Ref<EnemyData>& e) { return e.Get() == enemy; });
}

void ShooterTargets::Tick() {
  // Entries of destroyed enemies read as none; they sort last and are never the target.
  const engine::Vec3 self = transform().position();
  auto distance = [&](const engine::Ref<EnemyData>& e) {
    return e ? engine::Vec3::Distance(self, e->transform().position()) : std::numeric_limits<float>::max();
  };
  SortNearestFirst(listTargets, distance);
  if (listTargets.empty() || !listTargets.front()) {
    // currentTarget keeps its last value here, so readers must check enemyDetected first.
    enemyDetected = false;
    return;
  }
  currentTarget = listTargets.front();
  enemyDetected = true;
}
