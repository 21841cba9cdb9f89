/*
 * Fills one list row with design books, matching the row's books to its cells by position.
 */
#include "equipment/screens/EquipBookScrollerRowView.h"

#include "home/HomeUi.h"

void EquipBookScrollerRowView::SetData(std::shared_ptr<EquipmentRowDataBase> _data, int dataIndex) {
  EquipmentEnhancedCellRowViewBase::SetData(_data, dataIndex);
  rowData = std::dynamic_pointer_cast<EquipmentBookScrollerRowData>(_data);
  // Hiding the cells first clears leftovers from the row shown before; surplus books or cells are
  // ignored.
  for (const auto& cell : bookList) home_ui::Show(cell, false);
  if (!rowData) return;
  for (size_t i = 0; i < rowData->books.size() && i < bookList.size(); ++i) {
    EquipmentBookElementUI* cell = bookList[i].Get();
    if (!cell) continue;
    cell->gameObject().SetActive(true);
    cell->Setup(rowData->books[i].type, rowData->books[i].value);
  }
}

ENGINE_REGISTER_COMPONENT(EquipBookScrollerRowView)
