// The mines laid at the heroine's feet.
#pragma once

#include <functional>
#include <vector>

#include "battle/weapons/ExplosiveMine.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

// Keeps the mines in one list that spawning draws from and DeactivateMines walks through. Mines
// switched off stay in the list and can be laid again.
class ExplosiveMinePooling : public Tesk_Singleton<ExplosiveMinePooling> {
 public:
  std::vector<engine::Ref<ExplosiveMine>> mines;
  bool isCreateNew = false;
  bool isHadObject = false;

  ExplosiveMine* SpawnExplosiveMine(float dmg, float radius, std::function<void()> call);
  void DeactivateMines();
  // Gives the live list, not a copy, so it also shows mines added later.
  const std::vector<engine::Ref<ExplosiveMine>>& GetMines() const { return mines; }

  static void Describe(engine::Fields<ExplosiveMinePooling>& f) {
    f("mines", &ExplosiveMinePooling::mines);
    f("isCreateNew", &ExplosiveMinePooling::isCreateNew);
  }
};
