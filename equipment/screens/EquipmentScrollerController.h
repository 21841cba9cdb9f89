// The delegate of the equipment tab's list: collects the owned copies (kind, then definition,
// then copy order) and the six book counts, lays them out under the header in rows of four for
// the tab's filters and sorts, and hands out the row views. Its collections change only on a
// full rebuild; a refilter reuses them.
#pragma once

#include <memory>
#include <vector>

#include "equipment/screens/EquipBookScrollerRowView.h"
#include "equipment/screens/EquipmentItemScrollerRowView.h"
#include "equipment/screens/EquipmentRowData.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Signal.h"
#include "platform/ui/ListViewDelegate.h"
#include "platform/ui/RecyclingListView.h"

class EquipmentPopup;

class EquipmentScrollerController : public Tesk_Singleton<EquipmentScrollerController>, public engine::ListViewDelegate {
 public:
  static constexpr float kHeaderHeight = 960;
  static constexpr float kRowHeight = 200;
  static constexpr int kPerRow = 4;

  // The merge list's cells listen here for a copy the merge screen accepted; a connection ends
  // with the cell that made it.
  engine::Signal<const IEquipment&, int> OnUpdateAfterAddingMergeItem;
  engine::Ref<engine::RecyclingListView> scroller;
  engine::Ref<EquipmentPopup> equipmentHeaderPopupTemplate;
  engine::Ref<EquipmentItemScrollerRowView> equipmentCellViewTemplate;
  engine::Ref<EquipBookScrollerRowView> equipBookCellViewTemplate;

  std::vector<std::shared_ptr<EquipmentRowDataBase>> data;
  std::vector<EquipmentItemScrollerDisplayCellData> filtedItemList;
  int dataCount = 0;
  std::vector<EquipmentItemScrollerDisplayCellData> itemDataList;
  std::vector<EquipmentBookScrollerDisplayCelldata> bookDataList;
  float scrollerPosition = 0;
  int listID = 0;
  bool isFirstLoadScrollCell = true;
  std::shared_ptr<EquipmentPopupHeaderData> headerData = std::make_shared<EquipmentPopupHeaderData>();
  engine::Ref<EquipmentEnhancedCellRowViewBase> cellView;

  void OnCreated() override;
  void OnFirstFrame() override;

  void SetUpNewData();
  void FilterInventoryData(InventorySortFilter _filter, bool _stayOnScrollerPos);
  void FilterInventoryData(IEquipment_TYPE _type);
  void TempSaveScrollerPosition();
  void InvokeUpdateAfterMergeItem(const IEquipment& item, int index);

  void CreateItemDataList();
  void CreateNewItemElement(std::vector<EquipmentItemScrollerDisplayCellData>& list, const IEquipment& item, int index);
  void CreateBookDataList();
  void AddScrollerData();
  void AddItemDataListToScrollerData(const std::vector<EquipmentItemScrollerDisplayCellData>& list);
  void AddBookDataListToScrollerData(const std::vector<EquipmentBookScrollerDisplayCelldata>& list);
  // The place of the next cell within its row: 0, 1, 2, 3, then 0 again.
  void CountData();

  int GetNumberOfCells(engine::RecyclingListView& list) override;
  float GetCellViewSize(engine::RecyclingListView& list, int dataIndex) override;
  engine::ListCellView* GetCellView(engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  static void Describe(engine::Fields<EquipmentScrollerController>& f);

 private:
  void Reload(float factor);
  template <class Cell, class Row>
  void AddRows(const std::vector<Cell>& list, std::vector<Cell> Row::*cells);
};
