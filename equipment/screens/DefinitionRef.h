// Names one equipment definition by kind and id instead of holding its address, so that screens
// keep no pointer into the inventory's lists across frames, and two definitions are the same
// exactly when kind and id match (never by display name).
#pragma once

#include "equipment/EquipmentManager.h"
#include "equipment/IEquipment.h"

struct DefinitionRef {
  IEquipment_TYPE kind = IEquipment_TYPE::GUN;
  int id = -1;

  DefinitionRef() = default;
  DefinitionRef(IEquipment_TYPE k, int i) : kind(k), id(i) {}
  explicit DefinitionRef(const IEquipment* item) {
    if (item) {
      kind = item->IType;
      id = item->id;
    }
  }

  bool IsSet() const { return id >= 0; }
  // The definition in the inventory; null when none is named or the id is past its kind's list.
  IEquipment* Get() const {
    if (id < 0) return nullptr;
    std::vector<IEquipment>* list = EquipmentManager::Instance()->GetListItem(static_cast<int>(kind));
    return list && id < static_cast<int>(list->size()) ? &(*list)[id] : nullptr;
  }
  bool Is(const IEquipment& item) const { return id >= 0 && item.IType == kind && item.id == id; }
  void Reset() { id = -1; }
  bool operator==(const DefinitionRef& o) const { return kind == o.kind && id == o.id; }
};
