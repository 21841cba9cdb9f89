// The enemy templates of a battle scene by id: template names under content/templates.
#pragma once

#include <string>
#include <vector>

#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"

class EnemiesManager : public Tesk_Singleton<EnemiesManager> {
 public:
  std::vector<std::string> MeleEnemies;
  std::vector<std::string> RangeEnemies;
  std::vector<std::string> Bosses;
  std::vector<std::string> MiniBoss;

  // The name at `id`, none when the array has no such entry.
  static const std::string* TemplateAt(const std::vector<std::string>& list, int id) {
    return id >= 0 && id < static_cast<int>(list.size()) ? &list[static_cast<size_t>(id)] : nullptr;
  }

  static void Describe(engine::Fields<EnemiesManager>& f) {
    f("MeleEnemies", &EnemiesManager::MeleEnemies);
    f("RangeEnemies", &EnemiesManager::RangeEnemies);
    f("Bosses", &EnemiesManager::Bosses);
    f("MiniBoss", &EnemiesManager::MiniBoss);
  }
};
