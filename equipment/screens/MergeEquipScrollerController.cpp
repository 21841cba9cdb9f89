/*
 * Builds the merge screen's candidate list and hands it to a recycling list view row by row. Setup
 * and FilterInventoryData both clear the old lists, let AddKind collect copies into
 * filtedItemList, sort them and have AddToScrollerData cut them into rows in data.
 * FilterInventoryData then reloads the view itself, while a caller of Setup has to call LoadData
 * to show the result. The view asks back through GetCellView, which reads data by row index.
 */
#include "equipment/screens/MergeEquipScrollerController.h"

#include <algorithm>
#include <array>

#include "equipment/screens/MergeEquipScrollerCellRow.h"

// All gives the same result as Gun, so a caller that must tell them apart tests for All first, as
// Setup does.
IEquipment_TYPE MergeEquipScrollerController::KindOf(MergeFilter filter) {
  switch (filter) {
    case MergeFilter::Armor: return IEquipment_TYPE::ARMOR;
    case MergeFilter::Helmet: return IEquipment_TYPE::HELMET;
    case MergeFilter::Belt: return IEquipment_TYPE::BELT;
    case MergeFilter::Glove: return IEquipment_TYPE::GLOVE;
    case MergeFilter::Shoe: return IEquipment_TYPE::SHOE;
    case MergeFilter::All:
    case MergeFilter::Gun: break;
  }
  return IEquipment_TYPE::GUN;
}

void MergeEquipScrollerController::Describe(engine::Fields<MergeEquipScrollerController>& f) {
  f("scroller", &MergeEquipScrollerController::scroller)("rowTemplate", &MergeEquipScrollerController::rowTemplate);
}

void MergeEquipScrollerController::OnCreated() {
  Tesk_Singleton::OnCreated();
  if (scroller) scroller->SetDelegate(this);
}

void MergeEquipScrollerController::AddKind(IEquipment_TYPE kind) {
  std::vector<IEquipment>* list = EquipmentManager::Instance()->GetListItem(static_cast<int>(kind));
  if (!list) return;
  for (IEquipment& item : *list) {
    for (int i = 0; i < static_cast<int>(item.items.size()); ++i) {
      // Skipped copies leave gaps in the indices: cell.index stays the position in item.items and
      // is not the position in this list.
      if (!item.HasCopy(i) || item.GetItemRank(i) == Equipment::kTopRank) continue;
      MergeEquipItemScrollerDisplayCellData cell;
      cell.item = DefinitionRef(&item);
      cell.index = i;
      // Numbered before sorting, so listID tells the order of collection and not the place on
      // screen.
      cell.listID = listID++;
      cell.isMergeable = CanMerge(item, i);
      filtedItemList.push_back(cell);
    }
  }
}

void MergeEquipScrollerController::Setup(MergeFilter filter) {
  listID = 0;
  data.clear();
  filtedItemList.clear();
  if (filter == MergeFilter::All) {
    for (int kind = 0; kind < Equipment::kKinds; ++kind) AddKind(static_cast<IEquipment_TYPE>(kind));
  } else {
    AddKind(KindOf(filter));
  }
  auto rank = [](const MergeEquipItemScrollerDisplayCellData& c) {
    const IEquipment* item = c.item.Get();
    return item ? item->GetItemRank(c.index) : -1;
  };
  // A mergeable copy of rank 2 comes before an unmergeable one of rank 5; then the higher rank
  // wins, then the lower kind. Full ties keep the order in which AddKind found them.
  std::stable_sort(filtedItemList.begin(), filtedItemList.end(), [&](const auto& a, const auto& b) {
    if (a.isMergeable != b.isMergeable) return a.isMergeable;
    if (rank(a) != rank(b)) return rank(a) > rank(b);
    return a.item.kind < b.item.kind;
  });
  AddToScrollerData();
}

void MergeEquipScrollerController::FilterInventoryData(IEquipment_TYPE kind, int rank, int id, int index) {
  listID = 0;
  data.clear();
  filtedItemList.clear();
  AddKind(kind);
  auto keys = [&](const MergeEquipItemScrollerDisplayCellData& c) {
    const IEquipment* item = c.item.Get();
    const int r = item ? item->GetItemRank(c.index) : -1;
    const bool sameDefinition = c.item.id == id;
    // Arrays compare from the first key on. With a main copy of rank 3, another definition at rank
    // 3 gives {0, 1, 0} and beats the same definition at rank 2 with {0, 0, 1}.
    return std::array<bool, 3>{c.index == index && sameDefinition && r == rank, r == rank, sameDefinition};
  };
  std::stable_sort(filtedItemList.begin(), filtedItemList.end(), [&](const auto& a, const auto& b) {
    return keys(a) > keys(b);  // true before false, key by key
  });
  AddToScrollerData();
  LoadData();
}

void MergeEquipScrollerController::AddToScrollerData() {
  for (size_t i = 0; i < filtedItemList.size(); ++i) {
    // Nine copies open rows at i = 0, 4 and 8, giving 4, 4 and 1; an empty list leaves data
    // without rows.
    if (i % kPerRow == 0) data.emplace_back();
    data.back().items.push_back(filtedItemList[i]);
  }
}

void MergeEquipScrollerController::LoadData() {
  if (engine::RecyclingListView* list = scroller.Get()) {
    list->SetDelegate(this);
    list->ReloadData(0);
  }
}

bool MergeEquipScrollerController::CheckRunTimeHasItemToMerge() const {
  return std::any_of(filtedItemList.begin(), filtedItemList.end(), [](const auto& c) { return c.isMergeable; });
}

IEquipment* MergeEquipScrollerController::GetItemInEquipmentManager(int id, IEquipment_TYPE kind) const {
  return DefinitionRef(kind, id).Get();
}

bool MergeEquipScrollerController::CanMerge(const IEquipment& item, int index) {
  target = DefinitionRef(item.IType, item.id);
  const IEquipment* definition = GetItemInEquipmentManager(item.id, item.IType);
  if (!definition || definition->items.empty()) return false;
  const int rank = item.GetItemRank(index);
  int count = 0;
  // The copy being tested is counted too, so two others like it are enough. The count rises only
  // after the first two tests pass, and the scan stops at the third match.
  for (int i = 0; i < static_cast<int>(definition->items.size()); ++i)
    if (definition->HasCopy(i) && definition->GetItemRank(i) == rank && ++count >= 3) return true;
  return false;
}

engine::ListCellView* MergeEquipScrollerController::GetCellView(engine::RecyclingListView& list, int dataIndex, int) {
  MergeEquipScrollerCellRow* prototype = rowTemplate.Get();
  if (!prototype || dataIndex < 0 || dataIndex >= static_cast<int>(data.size())) return nullptr;
  auto* row = dynamic_cast<MergeEquipScrollerCellRow*>(&list.GetCellView(*prototype));
  if (!row) return nullptr;
  cellView = row;
  row->SetData(data[dataIndex], dataIndex);
  return row;
}

ENGINE_REGISTER_COMPONENT(MergeEquipScrollerController)
