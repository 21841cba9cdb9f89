/*
 * Runs the merge screen: it gathers a main copy and two further ones, previews the result and
 * carries out the merge. SetupItem gives a tapped copy its slot at once and sends the decoy
 * flying; Arrive fills the slot on landing, then narrows the list for a main copy or tries
 * SetupItemResult for another. An index of -1 marks a slot as free, isProcessing is set during a
 * flight, and readyToMerge lets OnButtonMergeClicked proceed. ResetPopup brings all of this back
 * to empty.
 */
#include "equipment/screens/MergeItemPopup.h"

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "events/missions/BeginnerMissionHelper.h"
#include "data/QuestNames.h"
#include "equipment/EquipUpgradeUtilities.h"
#include "equipment/MergeUtilities.h"
#include "equipment/screens/EquipmentPanel.h"
#include "equipment/screens/EquipmentScreenLinks.h"
#include "equipment/screens/EquipmentScrollerController.h"
#include "equipment/screens/ItemLook.h"
#include "equipment/screens/MergeEquipScrollerController.h"
#include "equipment/screens/MergeEquipmentVFXPopup.h"
#include "equipment/screens/MergeFilter.h"
#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"
#include "home/BottomUI.h"
#include "home/CurrencyAnim.h"
#include "home/HomeLinks.h"
#include "home/HomeUi.h"
#include "home/TopUI.h"
#include "platform/tween/Tween.h"
#include "services/CommonTweener.h"
#include "services/SoundManager.h"

namespace {
using Filter = MergeEquipScrollerController::MergeFilter;

void ShowBars(bool show) {
  if (BottomUI::HasInstance()) BottomUI::Instance()->gameObject().SetActive(show);
  if (TopUI::HasInstance()) TopUI::Instance()->gameObject().SetActive(show);
}

// The index is tested first because RemoveItem frees a further slot by setting its index to -1 and
// leaves the DefinitionRef pointing at the old item.
bool Holds(const DefinitionRef& def, int defIndex, const IEquipment& item, int index) {
  return defIndex != -1 && defIndex == index && def.Is(item);
}
}  // namespace

void MergeItemPopup::Describe(engine::Fields<MergeItemPopup>& f) {
  f("decoyMovingItem", &MergeItemPopup::decoyMovingItem)("mainItemUI", &MergeItemPopup::mainItemUI)(
      "subItemUI", &MergeItemPopup::subItemUI)("subItemUI2", &MergeItemPopup::subItemUI2)(
      "resultItemUI", &MergeItemPopup::resultItemUI)("txtItemName", &MergeItemPopup::txtItemName)(
      "txtDescription", &MergeItemPopup::txtDescription)("btnMerge", &MergeItemPopup::btnMerge)(
      "closeBtn", &MergeItemPopup::closeBtn)("mergeFilter", &MergeItemPopup::mergeFilter);
}

void MergeItemPopup::OnCreated() { Init(); }

void MergeItemPopup::Init() {
  Tesk_Singleton::OnCreated();
  // Init may run more than once; connecting the buttons again would run their handlers twice for
  // one click.
  if (bound_) return;
  bound_ = true;
  if (btnMerge) btnMerge->onClick.Connect(this, [this] { OnButtonMergeClicked(); });
  if (closeBtn) closeBtn->onClick.Connect(this, [this] { OnCloseButtonClicked(); });
}

void MergeItemPopup::Show() {
  EquipmentPanel* panel = EquipmentPanel::Instance();
  panel->isInFilter = false;
  panel->isInMergeState = true;
  ResetPopup();
  gameObject().SetActive(true);
  ShowBars(false);
  // Shows what the controller already holds. Nothing is collected again here, and the filter below
  // is only repainted.
  MergeEquipScrollerController::Instance()->LoadData();
  if (MergeFilter* filter = mergeFilter.Get()) filter->SetFilterElementsVisual(Filter::All);
  ActiveMergeButton(false);
}

void MergeItemPopup::OnCloseButtonClicked() {
  home_ui::Click("from_mergePopup_back_to_equipmentPanel");
  gameObject().SetActive(false);
  ResetPopup();
  ShowBars(true);
  // Switched off before the inventory list is rebuilt, so the rebuild runs with the merge state
  // already left.
  EquipmentPanel::Instance()->isInMergeState = false;
  EquipmentScrollerController::Instance()->SetUpNewData();
}

void MergeItemPopup::ClearSlot(const engine::Ref<ItemSlotUI>& slot) {
  if (ItemSlotUI* s = slot.Get()) {
    s->Clear();
    s->gameObject().SetActive(false);
  }
}

void MergeItemPopup::CancelFlight() {
  // Outdates the flight under way: if it started as number 5, its callback finds 6 here and
  // returns without landing.
  ++flightSerial_;
  if (DecoyMovingItem* decoy = decoyMovingItem.Get()) {
    engine::Tween::KillTweensOf(decoy->transform());
    decoy->gameObject().SetActive(false);
  }
}

bool MergeItemPopup::IsFlying() const {
  const DecoyMovingItem* decoy = decoyMovingItem.Get();
  return isProcessing && decoy && decoy->gameObject().activeSelf();
}

void MergeItemPopup::ResetPopup() {
  // Comes first, as a copy still in the air would otherwise land in a slot that has just been
  // cleared.
  CancelFlight();
  ActiveMergeButton(false);
  ClearSlot(mainItemUI);
  ClearSlot(subItemUI);
  ClearSlot(subItemUI2);
  ClearSlot(resultItemUI);
  resultItem.Reset();
  mainItem.Reset();
  subItem.Reset();
  subItem2.Reset();
  mainIndex = subIndex = subIndex2 = -1;
  resultIndex = -1;
  home_ui::SetText(txtDescription, "");
  home_ui::SetText(txtItemName, "");
  readyToMerge = false;
  isProcessing = false;
  isMerging = false;
}

void MergeItemPopup::ActiveMergeButton(bool on) {
  const EquipmentPanel* panel = EquipmentPanel::Instance();
  if (engine::Button* b = btnMerge.Get()) {
    ItemLook::SetPressedLook(&b->gameObject(), on ? panel->btnActive : panel->btnDeactive, on);
    // The pressed look is only paint; this is what stops the button from taking clicks.
    b->SetInteractable(on);
  }
}

void MergeItemPopup::ShowNotificationError(const std::string& text) {
  // Once three copies are in place the text describes the coming merge, and a refused further tap
  // must not overwrite it.
  if (readyToMerge) return;
  home_ui::SetText(txtDescription, text);
  home_ui::SetColor(txtDescription, {1, 0, 0, 1});
}

void MergeItemPopup::SetDecoyItem(const IEquipment& item, int index, engine::Vec2 startPosition) {
  DecoyMovingItem* decoy = decoyMovingItem.Get();
  if (!decoy) return;
  const int rank = item.GetItemRank(index);
  ItemLook::SetIcon(decoy->itemIcon.Get(), item, rank);
  ItemLook::SetRankBackground(decoy->itemBg.Get(), rank);
  home_ui::SetText(decoy->txtLevel, ItemLook::LevelText(item.GetItemLevel(index)));
  // startPosition is a screen position, the same kind of value ScreenCentre gives for the flight's
  // end.
  decoy->transform().SetLocalPosition(CurrencyAnim::LocalPositionAt(decoy->gameObject(), startPosition));
}

// Returns true if the copy was given a slot. The first copy becomes the main one, and later ones
// have to pass IsCanAddToMerge against it.
bool MergeItemPopup::SetupItem(IEquipment& item, int index, engine::Vec2 startPosition) {
  ShowNotificationError("");
  home_ui::SetText(txtItemName, item.itemName);
  SetDecoyItem(item, index, startPosition);
  const IEquipment* main = mainItem.Get();
  // A main item that can no longer be found counts as an empty slot, so the new copy takes its
  // place.
  if (mainIndex == -1 || !main) {
    mainItem = DefinitionRef(&item);
    mainIndex = index;
    // The result is the main copy itself, one rank higher, so both share definition and index.
    resultItem = mainItem;
    resultIndex = index;
    isProcessing = true;
    isMerging = true;
    MoveFxWithDecoyItem(mainItemUI.Get(), Target::Main);
  } else if (MergeUtilities::IsCanAddToMerge(*main, mainIndex, item, index) && subIndex == -1) {
    // The first slot has precedence: if RemoveItem freed it while the second is still filled, the
    // next copy goes here.
    subItem = DefinitionRef(&item);
    subIndex = index;
    isProcessing = true;
    MoveFxWithDecoyItem(subItemUI.Get(), Target::Sub);
  } else if (MergeUtilities::IsCanAddToMerge(*main, mainIndex, item, index) && subIndex2 == -1) {
    subItem2 = DefinitionRef(&item);
    subIndex2 = index;
    isProcessing = true;
    MoveFxWithDecoyItem(subItemUI2.Get(), Target::Sub2);
  } else {
    // Reached when the copy does not fit the main one, or when both further slots are taken.
    CheckFailureMergeCondition(item, index);
    return false;
  }
  return true;
}

void MergeItemPopup::MoveFxWithDecoyItem(ItemSlotUI* slot, Target target) {
  DecoyMovingItem* decoy = decoyMovingItem.Get();
  // Without a decoy, a slot or an active screen there is nothing to animate, but the copy must
  // still arrive or isProcessing would stay set.
  if (!decoy || !slot || !gameObject().activeInHierarchy()) {
    Arrive(target);
    return;
  }
  decoy->gameObject().SetActive(true);
  const engine::Vec3 end = CurrencyAnim::LocalPositionAt(decoy->gameObject(), CurrencyAnim::ScreenCentre(slot->gameObject()));
  // Each flight keeps its own number by value; a later flight or a cancel moves the counter on.
  const int serial = ++flightSerial_;
  CommonTweener::TweenMoveLocalPosition(decoy->transform(), end, [this, serial, target] {
    // A flight that the panel cancelled meanwhile lands nowhere.
    if (serial != flightSerial_) return;
    if (DecoyMovingItem* d = decoyMovingItem.Get()) d->gameObject().SetActive(false);
    Arrive(target);
  }, kFlightTime);
}

void MergeItemPopup::Arrive(Target target) {
  switch (target) {
    case Target::Main: {
      IEquipment* main = mainItem.Get();
      if (!main) return;
      if (ItemSlotUI* s = mainItemUI.Get()) {
        s->SetUp(*main, mainIndex, -1);
        s->gameObject().SetActive(true);
      }
      // From here on the list holds only the main copy's kind, sorted around its rank and
      // definition.
      MergeEquipScrollerController::Instance()->FilterInventoryData(main->IType, main->GetItemRank(mainIndex), main->id, mainIndex);
      isProcessing = false;
      return;
    }
    case Target::Sub:
    case Target::Sub2: {
      const bool first = target == Target::Sub;
      IEquipment* item = (first ? subItem : subItem2).Get();
      const int index = first ? subIndex : subIndex2;
      // Has to be cleared before SetupItemResult, which gives up while a flight is marked as under
      // way.
      isProcessing = false;
      if (!item) return;
      if (ItemSlotUI* s = (first ? subItemUI : subItemUI2).Get()) {
        s->SetUp(*item, index, -1);
        s->gameObject().SetActive(true);
      }
      SetupItemResult();
      return;
    }
  }
}

// Leads to the same state as a main copy that has landed, but without the flight. It leaves the
// further slots and the item name as they are.
void MergeItemPopup::AddMainItemImmediately(IEquipment& item, int index) {
  isMerging = true;
  mainItem = DefinitionRef(&item);
  mainIndex = index;
  resultItem = mainItem;
  resultIndex = index;
  if (ItemSlotUI* s = mainItemUI.Get()) {
    s->SetUp(item, index, -1);
    s->gameObject().SetActive(true);
  }
  MergeEquipScrollerController::Instance()->FilterInventoryData(item.IType, item.GetItemRank(index), item.id, index);
}

// Called after each landing of a further copy; it has an effect only when the last of the two is
// in place.
void MergeItemPopup::SetupItemResult() {
  // Both further slots filled and landed (a copy still flying is not there yet).
  if (subIndex == -1 || subIndex2 == -1 || isProcessing) return;
  const IEquipment* result = resultItem.Get();
  if (!result) return;
  if (ItemSlotUI* s = resultItemUI.Get()) {
    // Only a preview: a main copy of rank 2 is drawn as rank 3 here, while its stored rank stays 2
    // until MergeItem runs.
    s->SetUp(*result, resultIndex, result->GetItemRank(mainIndex) + 1);
    s->gameObject().SetActive(true);
  }
  SetupDescription();
  readyToMerge = true;
  ActiveMergeButton(true);
}

void MergeItemPopup::ClearStringBuilders() {
  gradeSkill.clear();
  core.clear();
  textD.clear();
}

void MergeItemPopup::SetupDescription() {
  const IEquipment* result = resultItem.Get();
  if (!result) return;
  // An earlier refusal may have left the text red.
  home_ui::SetColor(txtDescription, engine::Color::White());
  ClearStringBuilders();
  const int r = result->GetItemRank(resultIndex);
  const std::string now = std::to_string(result->GetStats(resultIndex));
  // Asks for the stat at the next rank without changing the copy, so both values can stand side by
  // side.
  const std::string next = std::to_string(result->GetStats(resultIndex, r + 1));
  if (Equipment::StatOf(result->IType) == EQUIPMENT_STATS::ATK)
    core = "<color=#ffffff>Damage " + now + " => </color> <color=#15ff03>" + next + "</color>";
  else
    core = "<color=#ffffff>HP " + now + " => </color><color=#15ff03>" + next + "</color>";
  gradeSkill = "<color=#00ff00ff>" +
               EquipmentManager::Instance()->gradleSkillHandler.GetGradleDescription(result->IType, result->id, r + 1) +
               "</color>";
  // Put together last because it takes in core and gradeSkill: level limit, stat and new skill,
  // one below the other.
  textD = "<color=#ffffff>Max Level " + std::to_string(EquipUpgradeUtilities::GetMaxLevel(*result, resultIndex, r)) +
          " => </color> <color=#15ff03>" + std::to_string(EquipUpgradeUtilities::GetMaxLevel(*result, resultIndex, r + 1)) +
          "</color>\n" + core + "\n" + gradeSkill;
  home_ui::SetText(txtDescription, textD);
}

// Taking out the main copy empties the whole screen, since the others were chosen to match it;
// taking out a further copy frees just its slot.
void MergeItemPopup::RemoveItem(const IEquipment& item, int index) {
  home_ui::SetText(txtDescription, "");
  readyToMerge = false;
  ActiveMergeButton(false);
  home_ui::Show(resultItemUI, false);
  if (Holds(mainItem, mainIndex, item, index)) {
    ResetPopup();
    home_ui::Show(mainItemUI, false);
    if (MergeFilter* filter = mergeFilter.Get()) filter->SetMergeFilter(Filter::All);
    MergeEquipScrollerController* list = MergeEquipScrollerController::Instance();
    // Repeats what SetMergeFilter does, so the full list also comes back when no filter is set.
    list->Setup(Filter::All);
    list->LoadData();
    return;
  }
  const bool first = Holds(subItem, subIndex, item, index);
  if (!first && !Holds(subItem2, subIndex2, item, index)) return;
  // A copy still flying into this slot lands nowhere.
  if (isProcessing) {
    CancelFlight();
    isProcessing = false;
  }
  ClearSlot(first ? subItemUI : subItemUI2);
  (first ? subIndex : subIndex2) = -1;
  if (ItemSlotUI* s = resultItemUI.Get()) s->Clear();
}

void MergeItemPopup::CheckFailureMergeCondition(const IEquipment& item, int index) {
  const IEquipment* main = mainItem.Get();
  if (!main) return;
  // True for the equipped copy of the main item's own definition. A refusal that fits neither
  // test, such as another definition at the same rank, adds no message.
  if (mainItem.Is(item) && index == item.EquipIndex() && item.id == item.EquipID()) {
    ShowNotificationError(cantUseEquippedItemForMerging);
  } else if (item.GetItemRank(index) != main->GetItemRank(mainIndex)) {
    ShowNotificationError(notSameRank);
  }
}

void MergeItemPopup::OnButtonMergeClicked() {
  IEquipment* result = resultItem.Get();
  IEquipment* main = mainItem.Get();
  if (!result || !main || !readyToMerge) return;
  const int mainAt = mainIndex;
  bool merged = false;
  // The callback must run before MergeItem returns: merged is a local captured by reference and is
  // read on the next line.
  MergeUtilities::MergeItem(*main, mainAt, subIndex, subIndex2, [&merged](bool ok) { merged = ok; });
  // A failed merge leaves the slots as they were and counts towards nothing.
  if (!merged) return;

  UserData* user = DataManager::Instance()->userData.Get();
  if (user) user->SetTotalMergeEquipmentTimes(user->TotalMergeEquipmentTimes() + 1);
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayMerge();
  // Read after the merge, so this is the raised rank. The tests for S and A use equality and so
  // react only to a merge that ends on exactly that rank.
  const int rankNow = main->GetItemRank(mainAt);
  if (rankNow == static_cast<int>(RANK_TYPE::S) && user)
    user->SetTotalEquipmentRankSUnlocked(user->TotalEquipmentRankSUnlocked() + 1);
  if (rankNow == static_cast<int>(RANK_TYPE::A))
    GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Achievement, ACHIEVEMENT_NAME::GetEquipmentRank, 1);

  UIHelper::ShowPopUp(POPUP_NAME::MergeEquipmentVFXPopup);
  if (MergeEquipmentVFXPopup* vfx = PopupUI<MergeEquipmentVFXPopup>::instance()) {
    // Main, first and second further copy, in the order of the popup's items. The pictures are
    // taken from the slots, so this must happen before ResetPopup clears them.
    const ItemSlotUI* looks[] = {mainItemUI.Get(), subItemUI.Get(), subItemUI2.Get()};
    for (int order = 0; order < 3; ++order)
      if (looks[order]) vfx->SetItemForm(order, looks[order]->itemRankBg.Get(), looks[order]->itemPreview.Get());
    // resultIndex is still valid here; ResetPopup below sets it to -1.
    vfx->Execute(*result, resultIndex, [] {});
  }
  ResetPopup();
  GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Weekly, WEEK_NAME::MergeEquipment, 1);
  GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Daily, DAILY_NAME::MergeEquipment, 1);
  MergeEquipScrollerController* list = MergeEquipScrollerController::Instance();
  if (MergeFilter* filter = mergeFilter.Get()) filter->SetMergeFilter(Filter::All);
  // Done directly as well, so that the list drops the consumed copies even when no filter is set.
  list->Setup(Filter::All);
  list->LoadData();
  // These checks and the notification come last, when the merge and the new list are in place.
  BeginnerMissionHelper& missions = GlobalConfig::Instance()->beginnerMission.helper;
  missions.CheckEquipWearRankA();
  missions.CheckEquipWearRankB();
  missions.CheckEquipWearRankS();
  HomeLinks::checkNotiEquipment();
}

ENGINE_REGISTER_COMPONENT(MergeItemPopup)
