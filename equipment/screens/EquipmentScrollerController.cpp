/*
 * Turns the owned equipment copies and the book counts into rows and serves them to a recycling
 * list. A full rebuild flattens the copies into itemDataList and the counts into bookDataList,
 * then packs both into data. The two filters repack data from those collections without asking the
 * manager again. The rebuild and both filters end in Reload, and the list callbacks answer from
 * data by index, so data must be complete before a reload. Index 0 is the header row.
 */
#include "equipment/screens/EquipmentScrollerController.h"

#include <algorithm>

#include "equipment/EquipmentManager.h"
#include "equipment/screens/EquipmentPanel.h"
#include "equipment/screens/EquipmentPopup.h"
#include "equipment/screens/MergeEquipScrollerController.h"

void EquipmentScrollerController::Describe(engine::Fields<EquipmentScrollerController>& f) {
  f("scroller", &EquipmentScrollerController::scroller)(
      "equipmentHeaderPopupTemplate", &EquipmentScrollerController::equipmentHeaderPopupTemplate)(
      "equipmentCellViewTemplate", &EquipmentScrollerController::equipmentCellViewTemplate)(
      "equipBookCellViewTemplate", &EquipmentScrollerController::equipBookCellViewTemplate);
}

void EquipmentScrollerController::OnCreated() {
  Tesk_Singleton::OnCreated();
  // The tab rebuilds the list as it becomes active, before this component's first frame.
  if (scroller) scroller->SetDelegate(this);
}

// Also reaches a scroller that was still unset in OnCreated.
void EquipmentScrollerController::OnFirstFrame() {
  if (scroller) scroller->SetDelegate(this);
}

// The order matters: AddScrollerData packs what the two Create steps have just collected, and
// Reload comes last so that the list works from the finished rows.
void EquipmentScrollerController::SetUpNewData() {
  listID = 0;
  CreateItemDataList();
  CreateBookDataList();
  AddScrollerData();
  MergeEquipScrollerController::Instance()->Setup(MergeEquipScrollerController::MergeFilter::All);
  Reload(0);
}

void EquipmentScrollerController::CreateItemDataList() {
  itemDataList.clear();
  EquipmentManager* manager = EquipmentManager::Instance();
  for (int kind = 0; kind < Equipment::kKinds; ++kind) {
    const std::vector<IEquipment>* list = manager->GetListItem(kind);
    // A kind without a list adds no cells, and the later kinds are still collected.
    if (!list) continue;
    // An entry of 0 in items is passed over but still counted by i, so a cell's index stays the
    // position inside the definition: items of {5, 0, 7} give cells with index 0 and 2.
    for (const IEquipment& item : *list)
      for (int i = 0; i < static_cast<int>(item.items.size()); ++i)
        if (item.items[i] != 0) CreateNewItemElement(itemDataList, item, i);
  }
}

void EquipmentScrollerController::CreateNewItemElement(std::vector<EquipmentItemScrollerDisplayCellData>& list,
                                                       const IEquipment& item, int index) {
  EquipmentItemScrollerDisplayCellData cell;
  cell.item = DefinitionRef(&item);
  cell.index = index;
  // The number runs on across definitions and kinds, so the third copy collected gets 2 whatever
  // its kind. SetUpNewData restarts it at 0.
  cell.listID = listID++;
  list.push_back(cell);
}

void EquipmentScrollerController::CreateBookDataList() {
  EquipmentManager* manager = EquipmentManager::Instance();
  for (int t = 0; t < Equipment::kKinds; ++t) {
    const auto type = static_cast<BookType>(t);
    // The vector grows only while it is too short; later rebuilds overwrite the entries in place,
    // so entry t stays the book of type t and no clear is needed.
    if (t >= static_cast<int>(bookDataList.size())) bookDataList.emplace_back();
    bookDataList[t].type = type;
    bookDataList[t].value = manager->GetBookDesignValue(type);
  }
}

void EquipmentScrollerController::AddScrollerData() {
  data.clear();
  // The same header object is pushed after every clear. headerData shares its ownership, so
  // clearing data does not destroy it.
  data.push_back(headerData);
  AddItemDataListToScrollerData(itemDataList);
  AddBookDataListToScrollerData(bookDataList);
}

void EquipmentScrollerController::CountData() { dataCount = dataCount < kPerRow - 1 ? dataCount + 1 : 0; }

// Packs a flat list into rows and appends them to data. The member pointer names the vector of Row
// that takes the cells, which lets copies and books share one loop. Nine cells give rows of 4, 4
// and 1; an empty list adds no row.
template <class Cell, class Row>
void EquipmentScrollerController::AddRows(const std::vector<Cell>& list, std::vector<Cell> Row::*cells) {
  // Starting at 0 makes each call open its own row, so books do not continue a half-filled row of
  // copies.
  dataCount = 0;
  std::shared_ptr<Row> row;
  for (const Cell& cell : list) {
    if (dataCount == 0) {
      row = std::make_shared<Row>();
      data.push_back(row);
    }
    ((*row).*cells).push_back(cell);
    // The count moves on after the push, and a row is opened only when another cell arrives. Eight
    // cells therefore give exactly two rows, with no empty one behind them.
    CountData();
  }
}

void EquipmentScrollerController::AddItemDataListToScrollerData(const std::vector<EquipmentItemScrollerDisplayCellData>& list) {
  AddRows(list, &EquipmentItemScrollerRowData::equips);
}

void EquipmentScrollerController::AddBookDataListToScrollerData(const std::vector<EquipmentBookScrollerDisplayCelldata>& list) {
  AddRows(list, &EquipmentBookScrollerRowData::books);
}

// Works on the copies as last collected, so one gained since then appears only after itemDataList
// is rebuilt.
void EquipmentScrollerController::FilterInventoryData(InventorySortFilter _filter, bool _stayOnScrollerPos) {
  data.clear();
  data.push_back(headerData);
  // Sorting keys read the copies' codes now: an upgrade since the last rebuild sorts by its new level.
  auto rankOf = [](const EquipmentItemScrollerDisplayCellData& c) {
    const IEquipment* item = c.item.Get();
    // A definition that cannot be resolved gets -1, which sorts it behind ranks counted from 0.
    return item ? item->GetItemRank(c.index) : -1;
  };
  auto levelOf = [](const EquipmentItemScrollerDisplayCellData& c) {
    const IEquipment* item = c.item.Get();
    return item ? item->GetItemLevel(c.index) : 0;
  };
  switch (_filter) {
    case InventorySortFilter::HideBook: AddItemDataListToScrollerData(itemDataList); break;
    case InventorySortFilter::Level:
    case InventorySortFilter::Rank: {
      // The sort works on a copy, so itemDataList keeps its collection order for the unsorted
      // views.
      filtedItemList = itemDataList;
      const bool byLevel = _filter == InventorySortFilter::Level;
      // Both keys run from high to low, and the one not chosen breaks ties. By level, a copy at
      // level 5 and rank 2 comes before level 5 and rank 1, and both before level 4 and rank 3.
      // Full ties keep collection order because the sort is stable.
      std::stable_sort(filtedItemList.begin(), filtedItemList.end(), [&](const auto& a, const auto& b) {
        const int a1 = byLevel ? levelOf(a) : rankOf(a), b1 = byLevel ? levelOf(b) : rankOf(b);
        if (a1 != b1) return a1 > b1;
        return (byLevel ? rankOf(a) : levelOf(a)) > (byLevel ? rankOf(b) : levelOf(b));
      });
      AddItemDataListToScrollerData(filtedItemList);
      break;
    }
    case InventorySortFilter::ShowBookOnly: AddBookDataListToScrollerData(bookDataList); break;
    case InventorySortFilter::Default:
      AddItemDataListToScrollerData(itemDataList);
      AddBookDataListToScrollerData(bookDataList);
      break;
  }
  // The saved position becomes a fraction of the scroll size: 300 out of 1200 gives 0.25. It is
  // only as recent as the last TempSaveScrollerPosition, so that call belongs before this one. A
  // size of 0 gives 0 instead of a division by zero.
  float factor = 0;
  if (_stayOnScrollerPos && scroller) {
    const float size = scroller->ScrollSize();
    factor = size > 0 ? scrollerPosition / size : 0;
  }
  Reload(factor);
}

void EquipmentScrollerController::FilterInventoryData(IEquipment_TYPE _type) {
  listID = 0;
  data.clear();
  data.push_back(headerData);
  // The sorted views use this list too, so neither filter may count on what the other left in it.
  filtedItemList.clear();
  for (const auto& cell : itemDataList)
    if (cell.item.kind == _type) filtedItemList.push_back(cell);
  AddItemDataListToScrollerData(filtedItemList);
  Reload(0);
}

void EquipmentScrollerController::TempSaveScrollerPosition() {
  if (scroller) scrollerPosition = scroller->ScrollPosition();
}

void EquipmentScrollerController::InvokeUpdateAfterMergeItem(const IEquipment& item, int index) {
  OnUpdateAfterAddingMergeItem.Raise(item, index);
}

void EquipmentScrollerController::Reload(float factor) {
  if (engine::RecyclingListView* list = scroller.Get()) {
    list->SetDelegate(this);
    list->ReloadData(factor);
  }
}

int EquipmentScrollerController::GetNumberOfCells(engine::RecyclingListView&) { return static_cast<int>(data.size()); }

// An index outside data gets the plain row height instead of reading past the end.
float EquipmentScrollerController::GetCellViewSize(engine::RecyclingListView&, int dataIndex) {
  const bool header = dataIndex >= 0 && dataIndex < static_cast<int>(data.size()) &&
                      dynamic_cast<EquipmentPopupHeaderData*>(data[dataIndex].get());
  return header ? kHeaderHeight : kRowHeight;
}

// The row's dynamic type picks the template; a row that is neither header nor copies is taken for
// a book row. A bad index or an unset template yields null.
engine::ListCellView* EquipmentScrollerController::GetCellView(engine::RecyclingListView& list, int dataIndex, int) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(data.size())) return nullptr;
  const std::shared_ptr<EquipmentRowDataBase>& row = data[dataIndex];
  EquipmentEnhancedCellRowViewBase* view = nullptr;
  if (dynamic_cast<EquipmentPopupHeaderData*>(row.get())) {
    if (EquipmentPopup* prototype = equipmentHeaderPopupTemplate.Get()) {
      auto* header = static_cast<EquipmentPopup*>(&list.GetCellView(*prototype));
      // The panel is pointed at the view that was handed out last, since the list may supply a
      // different header view after a reload.
      EquipmentPanel::Instance()->equipmentPopup = header;
      view = header;
    }
  } else if (dynamic_cast<EquipmentItemScrollerRowData*>(row.get())) {
    if (EquipmentItemScrollerRowView* prototype = equipmentCellViewTemplate.Get()) view = static_cast<EquipmentEnhancedCellRowViewBase*>(&list.GetCellView(*prototype));
  } else if (EquipBookScrollerRowView* prototype = equipBookCellViewTemplate.Get()) {
    view = static_cast<EquipmentEnhancedCellRowViewBase*>(&list.GetCellView(*prototype));
  }
  if (!view) return nullptr;
  cellView = view;
  // Must run on every request, because a reused view can still show another row.
  view->SetData(row, dataIndex);
  return view;
}

ENGINE_REGISTER_COMPONENT(EquipmentScrollerController)
