// Dresses the heroine's model: the male character wears the meshes and materials of his equipped
// helmet, gloves, armor, belt and shoes from the costume table; the female character's look is
// fixed. Also dresses single slots for a picked-up item or a character preview.
#pragma once

#include "battle/heroine/SkinnedMeshRenderer.h"
#include "data/EquipCostumeHolder.h"
#include "equipment/EquipmentTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class PlayerCostume : public engine::Component {
 public:
  engine::Ref<engine::GameObject> boy;
  engine::Ref<SkinnedMeshRenderer> armor;
  engine::Ref<SkinnedMeshRenderer> shoes;
  engine::Ref<SkinnedMeshRenderer> helmet;
  engine::Ref<SkinnedMeshRenderer> gloves;
  engine::Ref<SkinnedMeshRenderer> belt;
  engine::Ref<engine::GameObject> girl;

  void SetCostume();
  // True (the girl model shown) unless `character` is a male character.
  bool CheckGenderGirl(int character);
  void SetCustomCostume(int kind, int id, int character, int equipIndex);
  void SetCustomCostumeForm(SkinnedMeshRenderer* renderer, int kind, int id, int character, int equipIndex);

  void OnActivated() override { SetCostume(); }

  static void Describe(engine::Fields<PlayerCostume>& f) {
    f("boy", &PlayerCostume::boy);
    f("armor", &PlayerCostume::armor);
    f("shoes", &PlayerCostume::shoes);
    f("helmet", &PlayerCostume::helmet);
    f("gloves", &PlayerCostume::gloves);
    f("belt", &PlayerCostume::belt);
    f("girl", &PlayerCostume::girl);
  }

 private:
  SkinnedMeshRenderer* Slot(int kind) const;
  // The equipment manager's costume table, else the one the scene carries; none without either.
  static const EquipCostumeHolder* Table();
};
