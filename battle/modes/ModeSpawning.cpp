/*
 * Picks spawn points and creates template copies for both mode directors, keeping no state: the
 * flag for the one-time warning belongs to the caller. The directors draw a point, pass it to
 * CopyEnemy, and add the returned enemy to the run's count themselves, since nothing here does.
 */
#include "battle/modes/ModeSpawning.h"

#include "battle/enemies/EnemiesManager.h"
#include "battle/enemies/EnemyController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"

namespace ModeSpawning {

namespace {
// Height is ignored, so a point above or below the heroine counts by ground distance.
float FlatDistance(engine::Vec3 a, engine::Vec3 b) { return engine::Vec2::Distance({a.x, a.z}, {b.x, b.z}); }
}  // namespace

std::optional<engine::Vec3> DrawPoint(const std::vector<engine::Ref<engine::GameObject>>& points, engine::Vec3 from,
                                      const std::function<bool(float)>& fits, const std::string& who, bool& warned) {
  std::vector<engine::Vec3> fitting;
  std::optional<engine::Vec3> farthest;
  // Starts below any distance, so a point at distance 0 can still become the fallback.
  float farthestDistance = -1;
  for (const engine::Ref<engine::GameObject>& point : points) {
    if (!point) continue;
    const engine::Vec3 p = point->transform().position();
    const float d = FlatDistance(p, from);
    if (fits(d)) fitting.push_back(p);
    if (d > farthestDistance) {
      farthestDistance = d;
      farthest = p;
    }
  }
  if (!fitting.empty()) return fitting[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fitting.size())))];
  if (!warned) {
    warned = true;
    engine::Log::Warning(who + (farthest ? ": no spawn point at the required distance from the heroine; the farthest one is used"
                                         : ": no spawn points; nothing is spawned"));
  }
  return farthest;
}

EnemyController* CopyEnemy(const std::vector<std::string>& list, int id, const char* kind, engine::Transform* parent,
                           engine::Vec3 pos, float multiplier, const std::string& who) {
  const std::string* name = EnemiesManager::TemplateAt(list, id);
  if (!name) {
    engine::Log::Warning(who + ": no " + kind + " template with id " + std::to_string(id));
    return nullptr;
  }
  std::string error;
  engine::GameObject* copy = engine::Instantiate(*name, parent, &error);
  EnemyController* enemy = copy ? copy->GetComponent<EnemyController>() : nullptr;
  if (!enemy) {
    engine::Log::Warning(who + ": " + kind + " template '" + *name + "' " + (copy ? "has no EnemyController" : error));
    // A copy without an enemy component would stay in the scene uncounted, so it is removed.
    if (copy) engine::Destroy(*copy);
    return nullptr;
  }
  // Off during the move, so the enemy is switched on at its new place; set-up follows activation.
  copy->SetActive(false);
  copy->transform().SetPosition(pos);
  copy->SetActive(true);
  enemy->isCanPlayerDetect = true;
  enemy->SetUpEnemy(multiplier);
  return enemy;
}

}  // namespace ModeSpawning
