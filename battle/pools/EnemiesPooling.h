// The pool of the level's ordinary enemies: per id a list of inactive copies made up front from
// the EnemiesManager templates, handed out first-free, copied further only when allowed.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

class EnemyController;

class EnemiesPooling : public Tesk_Singleton<EnemiesPooling> {
 public:
  static constexpr int kMeleCopies = 16;
  static constexpr int kRangeCopies = 6;
  static constexpr int kStampCycle = 59;

  bool isCreateNew = true;
  int updateController = 1;
  bool _isHadObject = false;

  std::map<int, std::vector<engine::Ref<EnemyController>>> MeleEnemies;
  std::map<int, std::vector<engine::Ref<EnemyController>>> RangeEnemies;

  void OnFirstFrame() override;

  // Advances the update stamp, then hands out an active enemy of that kind and id at `pos`.
  EnemyController* SpawEnemy(bool isMele, int indexEnemy, engine::Vec3 pos, std::function<void(bool)> callback);
  EnemyController* SpawMeleEnemy(int enemyID, engine::Vec3 pos, std::function<void(bool)> callback);
  EnemyController* SpawRangeEnemy(int enemyID, engine::Vec3 pos, std::function<void(bool)> callback);

  static void Describe(engine::Fields<EnemiesPooling>& f) { f("isCreateNew", &EnemiesPooling::isCreateNew); }

 private:
  using Lists = std::map<int, std::vector<engine::Ref<EnemyController>>>;
  EnemyController* Spawn(Lists& lists, const char* kind, int id, engine::Vec3 pos,
                         const std::function<void(bool)>& callback);
  void Prewarm(Lists& lists, const std::vector<std::string>& templates, const std::vector<int>& ids, int copies,
               const char* kind);
  engine::Routine MarkLoaded();
  // Ids already reported as having no list, so a director asking again does not flood the log.
  std::set<std::pair<bool, int>> reported_;
};
