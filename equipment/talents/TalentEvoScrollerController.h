// The talent list of the evolution tab: one row per talent level, the highest level first, so the
// track climbs from the bottom. It opens on the player's place, tells the laid-out rows when a
// slot or a special evolution is upgraded, keeps at most one upgrade panel open, and answers the
// evolution badge's two questions about the next slot.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "equipment/talents/EvoCellViewData.h"
#include "equipment/talents/TalentTrack.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Signal.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ListViewDelegate.h"
#include "platform/ui/RecyclingListView.h"

class TalentEvoScrollerCellView;

class TalentEvoScrollerController : public engine::Component, public engine::ListViewDelegate {
 public:
  static constexpr float kRowHeight = 1425;
  static constexpr float kScrollTime = 0.2f;
  static constexpr float kWarmUpTime = 0.05f;

  // Rows connect with themselves as owner, so a destroyed row is never called.
  engine::Signal<int, int> OnUpgradeEvoTalent;  // (level, rank) just upgraded
  engine::Signal<> OnCheckingNoti;              // the tab opened: refresh the slot badges
  engine::Signal<int> OnSpecialEvoUpgrade;      // level of the special evolution just unlocked
  // Closes the upgrade panel open now (talent or special); empty while none is.
  std::function<void()> OnUpgradePanelOff;
  engine::Ref<engine::RecyclingListView> scroller;
  engine::Ref<TalentEvoScrollerCellView> cellViewPrefab;
  engine::Ref<TalentEvoScrollerCellView> cacheCellView;
  std::vector<EvoCellViewData> data;
  bool firstLoaded = true;
  int lasttimeUserLevel = 0;

  static void Describe(engine::Fields<TalentEvoScrollerController>& f);


  // The first controller created while none is alive; none once it is destroyed.
  static TalentEvoScrollerController* Instance() { return instance_.Get(); }

  void OnCreated() override;
  void OnDestroyed() override;

  // The slot after the player's place; none once the last slot is upgraded.
  std::optional<TalentSlot> GetNextPlayertalent() const { return TalentTrack::Next(); }
  bool CheckUpgradeGoldRequired();
  bool CheckUpgradeLvRequired();

  // The home screen's warm-up: the panel, shown for one layout, is hidden again shortly after -
  // unless the player is looking at the evolution tab by then.
  engine::Routine IEWaitToDeactiveObject();
  void SetupScrollerData();
  // Scrolls an opening panel that sticks out above the list into sight, then calls back.
  // `panelHeight` and `panelBottom` (its lower edge's y) are logical screen pixels.
  void ScrollTheScroller(float panelHeight, float panelBottom, std::function<void()> callback);
  void InvokeOnUpgradeEvoTalent(int level, int rank) { OnUpgradeEvoTalent.Raise(level, rank); }
  void InvokeOnSpecialEvoUpgrade(int level) { OnSpecialEvoUpgrade.Raise(level); }

  // A panel opens: the one open now closes, unless it is this owner's.
  void HoldUpgradePanel(const engine::Component& owner, std::function<void()> close);
  // A tap on the list outside the panels closes the open one.
  void CloseUpgradePanel();

  int GetDataCount() const { return static_cast<int>(data.size()); }
  const std::vector<EvoCellViewData>& GetData() const { return data; }
  void LoadData();
  // The laid-out rows (recycled ones left out).
  std::vector<TalentEvoScrollerCellView*> LaidOutRows() const;

  int GetNumberOfCells(engine::RecyclingListView& list) override;
  float GetCellViewSize(engine::RecyclingListView& list, int dataIndex) override { return kRowHeight; }
  engine::ListCellView* GetCellView(engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

 private:
  void InitData();
  void EnsureData();
  engine::Routine IEJump();
  // Brings a slot's node to the middle of the list: a row is taller than the list's window, so
  // the row alone does not put the slot in sight.
  void Focus(TalentSlot slot);
  static void OrderRows(engine::Transform* content);

  engine::Ref<engine::Component> panelOwner_;
  engine::Tween scrollTween_;
  engine::RoutineHandle jump_;
  inline static engine::Ref<TalentEvoScrollerController> instance_;
};
