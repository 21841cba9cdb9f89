// Base of the views the equipment tab's list hands out for its rows: each keeps the row it shows
// and fills itself from it in SetData.
#pragma once

#include <memory>

#include "equipment/screens/EquipmentRowData.h"
#include "platform/ui/ListCellView.h"

class EquipmentEnhancedCellRowViewBase : public engine::ListCellView {
 public:
  std::shared_ptr<EquipmentRowDataBase> data;

  virtual void SetData(std::shared_ptr<EquipmentRowDataBase> _data, int dataIndex) { data = std::move(_data); }

  template <class S>
  static void Describe(engine::Fields<S>& f) {
    engine::ListCellView::Describe(f);
  }
};
