/*
 * Fills one row of the merge list from its row data, hiding the cells beyond the row's last copy,
 * so a reused row shows nothing stale.
 */
#include "equipment/screens/MergeEquipScrollerCellRow.h"

void MergeEquipScrollerCellRow::SetData(const MergeEquipItemScrollerRowData& row, int) {
  for (size_t i = 0; i < itemList.size(); ++i) {
    MergeItemUI* cell = itemList[i].Get();
    if (!cell) continue;
    const bool shown = i < row.items.size();
    cell->gameObject().SetActive(shown);
    if (!shown) continue;
    cell->listID = row.items[i].listID;
    cell->SetItem(row.items[i].item, row.items[i].index, row.items[i].isMergeable);
  }
}

ENGINE_REGISTER_COMPONENT(MergeEquipScrollerCellRow)
