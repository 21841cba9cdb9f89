// The merge screen's candidate list: every copy that can take part in a merge (not removed, below
// SSS), mergeable ones (three of one definition and rank owned) first, four to a row; once a main
// copy is chosen, only its kind with the main copy first. It is rebuilt with every rebuild of the
// inventory list, which keeps the equipment tab's merge badge current.
#pragma once

#include <memory>
#include <vector>

#include "equipment/screens/DefinitionRef.h"
#include "equipment/screens/EquipmentRowData.h"
#include "framework/Tesk_Singleton.h"
#include "platform/ui/ListViewDelegate.h"
#include "platform/ui/RecyclingListView.h"

class MergeEquipScrollerCellRow;

struct MergeEquipItemScrollerDisplayCellData : EquipmentItemScrollerDisplayCellData {
  bool isMergeable = false;
};

struct MergeEquipItemScrollerRowData {
  std::vector<MergeEquipItemScrollerDisplayCellData> items;
};

class MergeEquipScrollerController : public Tesk_Singleton<MergeEquipScrollerController>, public engine::ListViewDelegate {
 public:
  static constexpr float kRowHeight = 200;
  static constexpr int kPerRow = 4;

  // Not the order of IEquipment_TYPE.
  enum class MergeFilter { All = 0, Gun = 1, Armor = 2, Helmet = 3, Belt = 4, Glove = 5, Shoe = 6 };
  // The kind a filter lists (GUN for All, which lists every kind).
  static IEquipment_TYPE KindOf(MergeFilter filter);

  engine::Ref<engine::RecyclingListView> scroller;
  engine::Ref<MergeEquipScrollerCellRow> rowTemplate;
  std::vector<MergeEquipItemScrollerRowData> data;
  std::vector<MergeEquipItemScrollerDisplayCellData> filtedItemList;
  int listID = 0;
  DefinitionRef target;
  engine::Ref<MergeEquipScrollerCellRow> cellView;

  void OnCreated() override;

  void Setup(MergeFilter filter);
  void LoadData();
  void FilterInventoryData(IEquipment_TYPE kind, int rank, int id, int index);
  bool CheckRunTimeHasItemToMerge() const;
  // Three live copies of the definition at this copy's rank (equipped ones count).
  bool CanMerge(const IEquipment& item, int index);
  IEquipment* GetItemInEquipmentManager(int id, IEquipment_TYPE kind) const;

  int GetNumberOfCells(engine::RecyclingListView& list) override { return static_cast<int>(data.size()); }
  float GetCellViewSize(engine::RecyclingListView& list, int dataIndex) override { return kRowHeight; }
  engine::ListCellView* GetCellView(engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  static void Describe(engine::Fields<MergeEquipScrollerController>& f);

 private:
  void AddKind(IEquipment_TYPE kind);
  void AddToScrollerData();
};
