// What the two mode directors share: a spawn point drawn at a distance from the heroine, and
// fresh copies of the enemy templates (mini-bosses, bosses) placed as targets.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class EnemyController;

namespace ModeSpawning {

// A uniformly drawn point of `points` whose flat distance from `from` passes `fits`: the same
// choice as drawing until one fits, but it ends when none does. Then the point farthest from
// `from` is used and `warned` (one warning per director) is set; none without any point.
std::optional<engine::Vec3> DrawPoint(const std::vector<engine::Ref<engine::GameObject>>& points, engine::Vec3 from,
                                      const std::function<bool(float distance)>& fits, const std::string& who,
                                      bool& warned);

// A copy of template `id` of `list` under `parent`, moved to `pos` while inactive, then
// activated, made a target for the heroine's aim and set up with `multiplier`. None (with one
// log line naming `who`) for an id the list does not have or a template without an enemy.
EnemyController* CopyEnemy(const std::vector<std::string>& list, int id, const char* kind, engine::Transform* parent,
                           engine::Vec3 pos, float multiplier, const std::string& who);

}  // namespace ModeSpawning
