/*
 * Feeds a recycling list with the talent rows in reverse, so data index 0 is the highest level and
 * the last index is level 1. SetupScrollerData starts a routine that reloads the list and moves it
 * to the player's place, and the list in turn asks GetNumberOfCells and GetCellView for its rows.
 * Upgrades are passed on to the rows through the controller's signals. The rule index = count -
 * level is applied in InitData, IEJump, Focus and GetCellView and has to stay the same in all
 * four.
 */
#include "equipment/talents/TalentEvoScrollerController.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/UserConfigs.h"
#include "equipment/talents/TalentEvoScrollerCellView.h"
#include "equipment/talents/TalentPanel.h"
#include "equipment/talents/TalentSlotUI.h"
#include "home/BottomUI.h"
#include "home/HomeLinks.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"

ENGINE_REGISTER_COMPONENT(TalentEvoScrollerController)

void TalentEvoScrollerController::Describe(engine::Fields<TalentEvoScrollerController>& f) {
  f("scroller", &TalentEvoScrollerController::scroller)("cellViewPrefab", &TalentEvoScrollerController::cellViewPrefab);
}


namespace {

engine::ScrollRect* ScrollOf(engine::RecyclingListView& list) {
  if (engine::ScrollRect* s = list.scrollRect.Get()) return s;
  // Used when no scrollRect is assigned. The result can still be null, which Window turns into
  // false.
  return list.gameObject().GetComponent<engine::ScrollRect>();
}

// The list's window on the screen (logical pixels) and its canvas units per pixel.
bool Window(engine::RecyclingListView& list, engine::Rect& rect, float& unitsPerPixel) {
  engine::ScrollRect* scroll = ScrollOf(list);
  if (!scroll) return false;
  const engine::GameObject& view = scroll->viewport ? scroll->viewport->gameObject() : scroll->gameObject();
  const engine::RectTransform::Layout layout = engine::ScreenLayoutOf(view);
  // Guards the division below; on false the callers skip their scrolling. A scale of 0.5 gives 2
  // canvas units per pixel.
  if (layout.scale.y <= 0) return false;
  rect = layout.rect;
  unitsPerPixel = 1.0f / layout.scale.y;
  return true;
}

bool EvolutionTabShown() {
  return BottomUI::HasInstance() && BottomUI::Instance()->CurrentTab() == BottomButtonCustomIdentity::Evo;
}

}  // namespace

void TalentEvoScrollerController::OnCreated() {
  // A second controller created while the first is alive does not take its place, and OnDestroyed
  // clears the reference only for the controller that holds it.
  if (!instance_) instance_ = this;
  firstLoaded = true;
  InitData();
  if (engine::RecyclingListView* list = scroller.Get()) list->SetDelegate(this);
  // The hook looks the controller up when it is called instead of capturing this one, which may be
  // gone by then. With no controller active in the hierarchy the panel is hidden at once and no
  // routine starts.
  HomeLinks::talentWarmUp = [](engine::GameObject& panel) {
    TalentEvoScrollerController* controller = Instance();
    if (!controller || !controller->gameObject().activeInHierarchy()) {
      panel.SetActive(false);
      return;
    }
    // Laid out once while the hub opens, but not seen over the tab the player is on (the panel
    // shows itself again as it is hidden).
    if (auto* look = panel.GetComponent<TalentPanel>(); look && !EvolutionTabShown()) look->SetSeen(false);
    controller->StartRoutine(controller->IEWaitToDeactiveObject());
  };
}

void TalentEvoScrollerController::OnDestroyed() {
  OnUpgradeEvoTalent.Clear();
  OnCheckingNoti.Clear();
  OnSpecialEvoUpgrade.Clear();
  OnUpgradePanelOff = {};
  if (instance_.Get() == this) instance_.Reset();
}

void TalentEvoScrollerController::InitData() {
  data.clear();
  const auto& rows = TalentTrack::Rows();
  const int count = static_cast<int>(rows.size());
  for (int k = 0; k < count; ++k) {
    // With 20 rows, k = 0 reads rows[19], which is level 20, and k = 19 reads rows[0], level 1.
    const TalentLevelModel& row = rows[count - 1 - k];
    EvoCellViewData cell;
    // The slot index stored here counts from 0, while the rank in a TalentSlot counts from 1.
    for (int i = 0; i < static_cast<int>(row.abilities.size()); ++i) cell.slotDatas.push_back({i, row.abilities[i]});
    cell.rewardAdsRequire = row.rewardAdsRequire;
    data.push_back(std::move(cell));
  }
}

void TalentEvoScrollerController::EnsureData() {
  if (!data.empty()) return;
  InitData();
  firstLoaded = true;
}

bool TalentEvoScrollerController::CheckUpgradeGoldRequired() {
  EnsureData();
  const std::optional<TalentSlot> next = GetNextPlayertalent();
  // Once the track is done there is no next slot and the answer is false.
  const AbilitiesPlayerModel* ability = next ? TalentTrack::Ability(*next) : nullptr;
  return ability && DataManager::Instance()->Coin.IsCanMinus(ability->Gold);
}

bool TalentEvoScrollerController::CheckUpgradeLvRequired() {
  EnsureData();
  const std::optional<TalentSlot> next = GetNextPlayertalent();
  if (!next) return false;
  // The very first slot, level 1 rank 1, passes without a look at the player level; a later slot
  // needs its talent level reached.
  return *next == TalentSlot{1, 1} || TalentTrack::LevelReached(next->first);
}

engine::Routine TalentEvoScrollerController::IEWaitToDeactiveObject() {
  co_await engine::WaitForSeconds{kWarmUpTime};
  TalentPanel* panel = TalentPanel::Instance();
  if (!panel) co_return;
  if (EvolutionTabShown()) {
    panel->SetSeen(true);
    co_return;
  }
  panel->gameObject().SetActive(false);
}

void TalentEvoScrollerController::SetupScrollerData() {
  EnsureData();
  const int userLevel = UserConfigs::GetUserLevel();
  // firstLoaded falls only at the end of IEJump, so a call before that starts the jump over, and
  // the old routine is stopped so that two of them do not both move the list. After that only a
  // changed user level reloads it; otherwise the scroll position is left alone.
  if (firstLoaded || userLevel != lasttimeUserLevel) {
    if (jump_) StopRoutine(jump_);
    jump_ = StartRoutine(IEJump());
    lasttimeUserLevel = userLevel;
  }
  OnCheckingNoti.Raise();
}

engine::Routine TalentEvoScrollerController::IEJump() {
  co_await engine::EndOfFrame{};
  LoadData();
  co_await engine::EndOfFrame{};
  // The row of the stored level (the first level while nothing is upgraded), with the slot to
  // take next in sight - or the last one once the track is done.
  const TalentSlot stored = TalentTrack::Stored();
  if (engine::RecyclingListView* list = scroller.Get(); list && !data.empty()) {
    const int level = stored.first;
    // With 20 rows a stored level 7 gives index 13. Stored level 0 would give 20, one past the
    // end, so 1 is taken off and index 19, level 1, is shown.
    list->JumpToDataIndex(GetDataCount() - level - (level == 0 ? 1 : 0));
  }
  Focus(GetNextPlayertalent().value_or(stored));
  firstLoaded = false;
  jump_ = {};
}

void TalentEvoScrollerController::Focus(TalentSlot slot) {
  engine::RecyclingListView* list = scroller.Get();
  const int count = GetDataCount();
  if (!list || count == 0 || slot.first < 1 || slot.first > count) return;
  const int item = count - slot.first;
  // The jump comes first so that the row is laid out: ActiveCellView has to find it, and its node
  // is then measured on the screen.
  list->JumpToDataIndex(item);
  auto* row = dynamic_cast<TalentEvoScrollerCellView*>(list->ActiveCellView(item));
  const int rank = slot.second;
  if (!row || rank < 1 || rank > static_cast<int>(row->slots.size())) return;
  TalentSlotUI* node = row->slots[rank - 1].Get();
  engine::Rect window;
  float unitsPerPixel = 1;
  if (!node || !Window(*list, window, unitsPerPixel)) return;
  const engine::Rect at = engine::ScreenLayoutOf(node->gameObject()).rect;
  // Positive when the node's centre lies below the window's, as y grows downward. A node at 900 in
  // a window centred on 600 gives 300 pixels, or 600 units at 2 units per pixel, added to the
  // scroll position.
  const float offset = (at.y + at.height / 2) - (window.y + window.height / 2);
  list->SetScrollPosition(list->ScrollPosition() + offset * unitsPerPixel);
}

void TalentEvoScrollerController::ScrollTheScroller(float panelHeight, float panelBottom, std::function<void()> callback) {
  engine::RecyclingListView* list = scroller.Get();
  engine::Rect window;
  float unitsPerPixel = 1;
  if (!list || !Window(*list, window, unitsPerPixel)) {
    if (callback) callback();
    return;
  }
  // Measured in the list's window, which the top bar does not cover, rather than the screen.
  const int height = static_cast<int>(window.height);
  const float above = panelBottom - window.y;                       // room above the panel's lower edge
  const int fromBottom = static_cast<int>(window.y + window.height - panelBottom);
  // Scrolls only if the panel is taller than the room above its lower edge and that edge lies in
  // the window's upper third. With window.y 100, height 900, panelBottom 350 and panelHeight 400,
  // above is 250 and fromBottom 650, which is over 600, so the list moves back by 150 pixels plus
  // a margin of 99, in canvas units and not below 0.
  if (panelHeight > above && fromBottom > (2 * height) / 3) {
    const float target = list->ScrollPosition() - (panelHeight - above) * unitsPerPixel - 0.11f * window.height * unitsPerPixel;
    // An earlier scroll still running would go on writing the position against the new one.
    scrollTween_.Kill();
    engine::RecyclingListView* l = list;
    scrollTween_ = engine::Tween::To<float>(
                       *list, [l] { return l->ScrollPosition(); }, [l](float v) { l->SetScrollPosition(v); },
                       std::max(0.0f, target), kScrollTime)
                       .OnComplete([callback] {
                         if (callback) callback();
                       });
    return;
  }
  if (callback) callback();
}

void TalentEvoScrollerController::HoldUpgradePanel(const engine::Component& owner, std::function<void()> close) {
  // The old close function has to run before it is replaced below. It is skipped when the same
  // owner opens again or when the old owner no longer exists.
  if (panelOwner_.Get() != &owner && panelOwner_ && OnUpgradePanelOff) OnUpgradePanelOff();
  panelOwner_ = const_cast<engine::Component*>(&owner);
  OnUpgradePanelOff = std::move(close);
}

void TalentEvoScrollerController::CloseUpgradePanel() {
  if (panelOwner_ && OnUpgradePanelOff) OnUpgradePanelOff();
}

void TalentEvoScrollerController::LoadData() {
  if (engine::RecyclingListView* list = scroller.Get()) list->ReloadData(0);
}

std::vector<TalentEvoScrollerCellView*> TalentEvoScrollerController::LaidOutRows() const {
  std::vector<TalentEvoScrollerCellView*> rows;
  if (engine::RecyclingListView* list = scroller.Get())
    for (engine::ListCellView* view : list->ActiveCellViews())
      if (auto* row = dynamic_cast<TalentEvoScrollerCellView*>(view)) rows.push_back(row);
  return rows;
}

int TalentEvoScrollerController::GetNumberOfCells(engine::RecyclingListView&) {
  EnsureData();
  return GetDataCount();
}

engine::ListCellView* TalentEvoScrollerController::GetCellView(engine::RecyclingListView& list, int dataIndex, int) {
  TalentEvoScrollerCellView* prototype = cellViewPrefab.Get();
  if (!prototype || dataIndex < 0 || dataIndex >= GetDataCount()) return nullptr;
  auto* row = dynamic_cast<TalentEvoScrollerCellView*>(&list.GetCellView(*prototype));
  if (!row) return nullptr;
  // Undoes the reversal of InitData: with 20 rows, index 13 gives level index 6, which is level 7.
  // This has to come before OrderRows, which sorts by Level().
  row->SetData(data[dataIndex], GetDataCount() - 1 - dataIndex);
  OrderRows(row->transform().parent());
  return row;
}

void TalentEvoScrollerController::OrderRows(engine::Transform* content) {
  if (!content) return;
  // Higher levels first: a row's line reaches down into the row below, which is drawn over it.
  std::vector<TalentEvoScrollerCellView*> rows;
  // The rows are gathered before any is moved, since SetAsLastSibling changes the child order this
  // loop walks.
  for (const auto& child : content->gameObject().Children())
    if (auto* row = child->GetComponent<TalentEvoScrollerCellView>()) rows.push_back(row);
  std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Level() > b->Level(); });
  // Moving each row to the end in turn leaves the lowest level as the last sibling, drawn on top.
  for (TalentEvoScrollerCellView* row : rows) row->transform().SetAsLastSibling();
}
