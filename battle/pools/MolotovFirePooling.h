// The fires molotovs leave on the ground.
#pragma once

#include <vector>

#include "battle/weapons/MolotovFire.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

class MolotovFirePooling : public Tesk_Singleton<MolotovFirePooling> {
 public:
  std::vector<engine::Ref<MolotovFire>> molotovFires;
  bool isCreateNew = false;
  bool _isHadObject = false;

  MolotovFire* SpawnMolotovFire(engine::Vec3 pos);
  // The x scale of the first fire's flame effect, the size the molotov skill grows from.
  float GetMolotovFireVfxScaleSize() const;

  static void Describe(engine::Fields<MolotovFirePooling>& f) {
    f("molotovFires", &MolotovFirePooling::molotovFires);
    f("isCreateNew", &MolotovFirePooling::isCreateNew);
  }
};
