// The experience seeds dropped by dead enemies.
#pragma once

#include <vector>

#include "battle/heroine/ExperienceSeed.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

// Keeps the seeds that SpawnExpObj draws from. The list and the growth switch are exposed through
// Describe, while the working flag is not.
class ExpObjPooling : public Tesk_Singleton<ExpObjPooling> {
 public:
  std::vector<engine::Ref<ExperienceSeed>> expObjs;
  // Decides whether a busy list may grow by a copy.
  bool isCreateNew = false;
  bool _isHadObject = false;

  ExperienceSeed* SpawnExpObj(engine::Vec3 pos);

  static void Describe(engine::Fields<ExpObjPooling>& f) {
    f("expObjs", &ExpObjPooling::expObjs);
    f("isCreateNew", &ExpObjPooling::isCreateNew);
  }
};
