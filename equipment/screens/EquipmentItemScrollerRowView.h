// A row of up to four owned copies in the equipment tab's list.
#pragma once

#include <vector>

#include "equipment/screens/EquipmentEnhancedCellRowViewBase.h"
#include "equipment/screens/EquipmentItemUI.h"

class EquipmentItemScrollerRowView : public EquipmentEnhancedCellRowViewBase {
 public:
  std::shared_ptr<EquipmentItemScrollerRowData> rowData;
  std::vector<engine::Ref<EquipmentItemUI>> itemList;

  void SetData(std::shared_ptr<EquipmentRowDataBase> _data, int dataIndex) override;

  static void Describe(engine::Fields<EquipmentItemScrollerRowView>& f) {
    EquipmentEnhancedCellRowViewBase::Describe(f);
    f("itemList", &EquipmentItemScrollerRowView::itemList);
  }
};
