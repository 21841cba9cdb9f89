// A row of up to four design-book kinds in the equipment tab's list.
#pragma once

#include <vector>

#include "equipment/screens/EquipmentBookElementUI.h"
#include "equipment/screens/EquipmentEnhancedCellRowViewBase.h"

class EquipBookScrollerRowView : public EquipmentEnhancedCellRowViewBase {
 public:
  std::shared_ptr<EquipmentBookScrollerRowData> rowData;
  std::vector<engine::Ref<EquipmentBookElementUI>> bookList;

  void SetData(std::shared_ptr<EquipmentRowDataBase> _data, int dataIndex) override;

  static void Describe(engine::Fields<EquipBookScrollerRowView>& f) {
    EquipmentEnhancedCellRowViewBase::Describe(f);
    f("bookList", &EquipBookScrollerRowView::bookList);
  }
};
