// The thrown molotov bottles.
#pragma once

#include <vector>

#include "battle/weapons/Molotov.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

// A bottle counts as free while its object is inactive, so the list needs no separate record of
// use.
class MolotovPooling : public Tesk_Singleton<MolotovPooling> {
 public:
  std::vector<engine::Ref<Molotov>> molotovs;
  bool isCreateNew = false;
  // Set true when an inactive bottle is reused, false when an active one is passed over.
  bool _isHadObject = false;

  Molotov* SpawnMolotov(engine::Vec3 pos);

  static void Describe(engine::Fields<MolotovPooling>& f) {
    f("molotovs", &MolotovPooling::molotovs);
    f("isCreateNew", &MolotovPooling::isCreateNew);
  }
};
