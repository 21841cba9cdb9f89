/*
 * Binds one list row to its cells: a cell with a matching entry is switched on and filled from it,
 * and the cells left over are hidden.
 */
#include "equipment/screens/EquipmentItemScrollerRowView.h"

void EquipmentItemScrollerRowView::SetData(std::shared_ptr<EquipmentRowDataBase> _data, int dataIndex) {
  EquipmentEnhancedCellRowViewBase::SetData(_data, dataIndex);
  rowData = std::dynamic_pointer_cast<EquipmentItemScrollerRowData>(_data);
  const size_t count = rowData ? rowData->equips.size() : 0;
  for (size_t i = 0; i < itemList.size(); ++i) {
    EquipmentItemUI* cell = itemList[i].Get();
    if (!cell) continue;
    // Switched on before SetItem, which may hide the cell again when its copy no longer exists.
    cell->gameObject().SetActive(i < count);
    if (i >= count) continue;
    const EquipmentItemScrollerDisplayCellData& d = rowData->equips[i];
    cell->listID = d.listID;
    cell->SetItem(d.item, d.index);
  }
}

ENGINE_REGISTER_COMPONENT(EquipmentItemScrollerRowView)
