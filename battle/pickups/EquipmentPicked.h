// What an equipment pickup gives: a definition of one kind at a level and rank (from 0).
#pragma once

#include "equipment/EquipmentTypes.h"
#include "platform/engine/TypeRegistry.h"

struct EquipmentPicked {
  int id = 0;
  int level = 1;
  int rank = 0;
  IEquipment_TYPE type = IEquipment_TYPE::GUN;

  static void Describe(engine::Fields<EquipmentPicked>& f) {
    f("id", &EquipmentPicked::id)("level", &EquipmentPicked::level)("rank", &EquipmentPicked::rank)("type", &EquipmentPicked::type);
  }
};
