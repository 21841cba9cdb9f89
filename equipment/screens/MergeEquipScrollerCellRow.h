// A row of up to four candidate copies in the merge screen's list.
#pragma once

#include <vector>

#include "equipment/screens/MergeEquipScrollerController.h"
#include "equipment/screens/MergeItemUI.h"
#include "platform/ui/ListCellView.h"

class MergeEquipScrollerCellRow : public engine::ListCellView {
 public:
  std::vector<engine::Ref<MergeItemUI>> itemList;

  void SetData(const MergeEquipItemScrollerRowData& row, int dataIndex);

  static void Describe(engine::Fields<MergeEquipScrollerCellRow>& f) {
    engine::ListCellView::Describe(f);
    f("itemList", &MergeEquipScrollerCellRow::itemList);
  }
};
