// One choice of the merge screen's kind filter: a tap lists that kind (or all).
#pragma once

#include <string>

#include "equipment/screens/MergeEquipScrollerController.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

class MergeFilter;

class MergeFilterElement : public engine::Component {
 public:
  MergeEquipScrollerController::MergeFilter filter = MergeEquipScrollerController::MergeFilter::All;
  engine::Ref<MergeFilter> mergeFilter;
  engine::Ref<engine::Button> selfButton;

  MergeEquipScrollerController::MergeFilter GetFilter() const { return filter; }
  void OnCreated() override;
  // `pressed` picks the bright or the dim fill of the no-art look.
  void SetBG(const std::string& sprite, bool pressed);

  static void Describe(engine::Fields<MergeFilterElement>& f);
};
