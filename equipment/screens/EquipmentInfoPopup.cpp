/*
 * Shows one owned copy of an equipment item and carries out equipping, taking off, upgrading,
 * merging and selling it. The copy is held as a definition reference plus an index, and the
 * methods look the item up again instead of keeping a pointer. Setup redraws the popup from that
 * pair. After a change, UpdateEquipmentPanel refilters the inventory list, runs Setup again with
 * the stat counting up and refreshes the equipment notification. During the first tutorial the
 * actions also move the pointing hand and the canvas orders from the upgrade button to the equip
 * button.
 */
#include "equipment/screens/EquipmentInfoPopup.h"

#include "battle/heroine/PlayerCostume.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "events/missions/BeginnerMissionHelper.h"
#include "data/QuestNames.h"
#include "data/TutorialManager.h"
#include "equipment/EquipUpgradeUtilities.h"
#include "equipment/EquipUtilities.h"
#include "equipment/screens/EquipmentPanel.h"
#include "equipment/screens/EquipmentScreenLinks.h"
#include "equipment/screens/EquipmentScrollerController.h"
#include "equipment/screens/ItemLook.h"
#include "equipment/screens/MergeItemPopup.h"
#include "home/HomeLinks.h"
#include "home/HomeUi.h"
#include "home/TopUI.h"
#include "platform/tween/Tween.h"
#include "services/CommonTweener.h"
#include "services/NumberExtension.h"

namespace {
const engine::Color kShort{1, 0, 0, 1};
const engine::Color kEnough{1, 1, 1, 1};
}  // namespace

void EquipmentInfoPopup::Describe(engine::Fields<EquipmentInfoPopup>& f) {
  PopupUI::Describe(f);
  f("imgCurrentItemRank", &EquipmentInfoPopup::imgCurrentItemRank)("imgCurrentItemIcon", &EquipmentInfoPopup::imgCurrentItemIcon)(
      "imgStatsChange", &EquipmentInfoPopup::imgStatsChange)("atkIcon", &EquipmentInfoPopup::atkIcon)(
      "hpIcon", &EquipmentInfoPopup::hpIcon)("txtCurrentItemLevel", &EquipmentInfoPopup::txtCurrentItemLevel)(
      "txtCurrentItemName", &EquipmentInfoPopup::txtCurrentItemName)(
      "txtCurrentItemDescription", &EquipmentInfoPopup::txtCurrentItemDescription)(
      "txtStatsValue", &EquipmentInfoPopup::txtStatsValue)("btnEquip", &EquipmentInfoPopup::btnEquip)(
      "btnUnEquip", &EquipmentInfoPopup::btnUnEquip)("btnUpgrade", &EquipmentInfoPopup::btnUpgrade)(
      "btnMerge", &EquipmentInfoPopup::btnMerge)("txtCoinUpgradeValue", &EquipmentInfoPopup::txtCoinUpgradeValue)(
      "btnSell", &EquipmentInfoPopup::btnSell)("sellItemUI", &EquipmentInfoPopup::sellItemUI)(
      "btnClose", &EquipmentInfoPopup::btnClose)("imgBookDesign", &EquipmentInfoPopup::imgBookDesign)(
      "txtBookValue", &EquipmentInfoPopup::txtBookValue)("gradeContent", &EquipmentInfoPopup::gradeContent)(
      "handAnimTutor", &EquipmentInfoPopup::handAnimTutor)("canvasEquip", &EquipmentInfoPopup::canvasEquip)(
      "handAnimTutorUpgrade", &EquipmentInfoPopup::handAnimTutorUpgrade)("canvasUpgrade", &EquipmentInfoPopup::canvasUpgrade)(
      "txtHint", &EquipmentInfoPopup::txtHint)("txtRank", &EquipmentInfoPopup::txtRank);
}

void EquipmentInfoPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (btnEquip) btnEquip->onClick.Connect(this, [this] { EquipItem(); });
  if (btnUnEquip) btnUnEquip->onClick.Connect(this, [this] { UnEquip(); });
  if (btnUpgrade) btnUpgrade->onClick.Connect(this, [this] { Upgrade(); });
  if (btnSell) btnSell->onClick.Connect(this, [this] { ShowSellItemPopup(); });
  if (btnClose) btnClose->onClick.Connect(this, [this] { OnButtonCloseClicked(); });
}

void EquipmentInfoPopup::OnFirstFrame() {
  if (IsStripped()) return;
  if (btnMerge) btnMerge->onClick.Connect(this, [this] { OnButtonMergeClicked(); });
}

void EquipmentInfoPopup::OnDestroyed() {
  PopupUI::OnDestroyed();
  if (IsStripped()) return;
  // Only a running first tutorial ends here: a new player who looks at an item before the
  // tutorial reaches this tab keeps the rest of it.
  if (!InFirstTutorial()) return;
  HomeLinks::doneTutorial(4);
  HomeLinks::doShopTutorial(5);
  TutorialManager::Instance()->SetCacheTutor1(8);  // alive: InFirstTutorial held
}

bool EquipmentInfoPopup::InFirstTutorial() const {
  // Also asked while the game shuts down, when the managers may be gone already.
  const TutorialManager* tutorial = TutorialManager::Instance();
  const DataManager* data = DataManager::Instance();
  const UserData* user = data ? data->userData.Get() : nullptr;
  return tutorial && tutorial->isInTutoral && user && !user->IsCompleteTutor1();
}

void EquipmentInfoPopup::SetTutorialOrders(int equipOrder, int upgradeOrder) {
  if (engine::Canvas* c = canvasEquip.Get()) c->sortOrder = equipOrder;
  if (engine::Canvas* c = canvasUpgrade.Get()) c->sortOrder = upgradeOrder;
}

// Entry point for callers: it remembers which copy to show, draws it without the counting
// animation and then stores the callback. An empty callback leaves the stored one in place.
void EquipmentInfoPopup::Setup(IEquipment& _item, int _index, std::function<void(bool)> _cal) {
  equipmentItem = DefinitionRef(&_item);
  equipmentItemIndex = _index;
  Setup(false);
  if (_cal) calback = std::move(_cal);
}

// Redraws the whole popup for the remembered copy, or leaves it untouched when the definition
// cannot be found. The flag affects nothing but the stat number: true counts up from the value
// last shown, false writes it at once.
void EquipmentInfoPopup::Setup(bool _currentlyActive) {
  IEquipment* item = equipmentItem.Get();
  if (!item) return;
  const int index = equipmentItemIndex;
  if (!InFirstTutorial()) {
    SetTutorialOrders(0, 0);
  } else {
    // This runs on every redraw during the tutorial, so code that moves the hand on to the next
    // button has to do so after Setup.
    home_ui::Show(handAnimTutorUpgrade, true);
    SetTutorialOrders(kTutorialRest, kTutorialLift);
  }
  const int rank = item->GetItemRank(index);
  ItemLook::SetIcon(imgCurrentItemIcon.Get(), *item, rank);
  home_ui::SetText(txtCurrentItemDescription, item->Description);
  SetEquipmentLevel();
  ItemLook::SetRankBackground(imgCurrentItemRank.Get(), rank);
  home_ui::SetText(txtRank, "Rank " + ItemLook::RankLetter(rank) + "  " + ItemLook::KindName(item->IType));
  home_ui::SetColor(txtRank, ItemLook::RankColor(rank));

  // Two running counters would both advance currentStatValue, so the old one is stopped first.
  if (statRoutine_) StopRoutine(statRoutine_);
  statRoutine_ = StartRoutine(SetStatValue(_currentlyActive));

  if (engine::Image* icon = imgStatsChange.Get()) {
    const bool health = item->stats_type() == EQUIPMENT_STATS::HP;
    icon->sprite = health ? hpIcon : atkIcon;
    // Without art the icon's own label names the stat.
    if (auto* label = icon->gameObject().GetComponentInChildren<engine::Text>()) label->SetText(health ? "HP" : "ATK");
  }
  home_ui::SetText(txtCurrentItemName, item->itemName);
  if (engine::Image* book = imgBookDesign.Get()) book->sprite = item->GetBookSprite();

  const int owned = item->BookDesign();
  const int needed = EquipUpgradeUtilities::GetBookRequire(*item, index);
  home_ui::SetText(txtBookValue, std::to_string(owned) + "/" + std::to_string(needed));
  // Owning exactly the needed number is enough: 5/5 is white, 4/5 is red.
  home_ui::SetColor(txtBookValue, owned >= needed ? kEnough : kShort);

  const bool equipped = EquipUtilities::IsEquiped(*item, index);
  home_ui::Show(btnEquip, !equipped);
  // A worn gun gets neither button, since it can be replaced but not taken off.
  home_ui::Show(btnUnEquip, equipped && item->IType != IEquipment_TYPE::GUN);

  home_ui::SetText(txtCoinUpgradeValue, NumberExtension::FormatNumber(EquipUpgradeUtilities::GetCostRequire(*item, index)));
  home_ui::SetColor(txtCoinUpgradeValue, EquipUpgradeUtilities::IsEnoughCoin(*item, index) ? kEnough : kShort);

  if (GradeSkillsContent* grades = gradeContent.Get()) grades->Setup(*item, index);
  home_ui::Show(btnSell, !equipped);
  // A redraw folds the sell section away, so it does not stay open over changed data.
  if (SellItemUI* sell = sellItemUI.Get()) sell->DisableContent();

  // The hint has up to two lines: why the copy cannot be upgraded further, then what being worn
  // means for it. A worn gun at the highest level of a lower rank shows both.
  std::string hint;
  const bool maxed = EquipUpgradeUtilities::IsMaxLevel(*item, index);
  if (maxed && rank < Equipment::kTopRank) hint = "Highest level of rank " + ItemLook::RankLetter(rank) + ": merge three to rank up";
  else if (maxed) hint = "Highest rank and level";
  if (equipped) {
    if (!hint.empty()) hint += "\n";
    hint += item->IType == IEquipment_TYPE::GUN ? "Worn: a gun is always in hand" : "Worn: take it off to sell it";
  }
  home_ui::SetText(txtHint, hint);
}

void EquipmentInfoPopup::SetEquipmentLevel() {
  IEquipment* item = equipmentItem.Get();
  if (!item) return;
  const int index = equipmentItemIndex;
  const int levelNow = item->GetItemLevel(index);
  const int maxLevel = EquipUpgradeUtilities::GetMaxLevel(*item, index);
  home_ui::SetText(txtCurrentItemLevel, std::to_string(levelNow) + "/" + std::to_string(maxLevel));
  // At the highest level the upgrade button goes. Below the top rank the merge button takes its
  // place; at the top rank both are hidden, because there is nothing left to raise.
  if (levelNow == maxLevel) {
    home_ui::Show(btnUpgrade, false);
    if (item->GetItemRank(index) < Equipment::kTopRank) {
      home_ui::Show(btnMerge, true);
      return;
    }
  }
  home_ui::Show(btnMerge, false);
}

engine::Routine EquipmentInfoPopup::SetStatValue(bool _currentlyActive) {
  const IEquipment* item = equipmentItem.Get();
  // The target is read once, before the first wait, so the item pointer is not used in later
  // frames.
  const int target = item ? item->GetStats(equipmentItemIndex, -1) : 0;
  if (!_currentlyActive) {
    home_ui::SetText(txtStatsValue, plus + std::to_string(target));
    currentStatValue = target;
    co_return;
  }
  // Adds one per frame: going from 40 to 46 takes six frames. If the new value is lower, the loop
  // is skipped and the number jumps. The progress lives in a member, so a count that was stopped
  // halfway continues from the number on screen.
  while (currentStatValue < target) {
    ++currentStatValue;
    home_ui::SetText(txtStatsValue, plus + std::to_string(currentStatValue));
    co_await engine::NextFrame{};
  }
  currentStatValue = target;
  home_ui::SetText(txtStatsValue, plus + std::to_string(target));
}

void EquipmentInfoPopup::EquipItem() {
  IEquipment* item = equipmentItem.Get();
  // When the item cannot be equipped, the popup stays open and nothing is refreshed.
  if (!item || !EquipUtilities::EquipItem(*item, equipmentItemIndex)) return;
  UpdateEquipmentPanel();
  Close();
  if (InFirstTutorial()) {
    home_ui::Show(handAnimTutor, false);
    // Has to follow UpdateEquipmentPanel, whose Setup call lifts the upgrade canvas again while
    // the tutorial runs.
    SetTutorialOrders(kTutorialRest, kTutorialRest);
  }
  if (PlayerCostume* costume = EquipmentPanel::Instance()->GetPlayerCostume()) costume->SetCostume();
  // Wearing another copy can change both the levels and the ranks worn, so both groups of missions
  // are checked, along with the full set.
  BeginnerMissionHelper& missions = GlobalConfig::Instance()->beginnerMission.helper;
  missions.CheckEquipWearFull();
  missions.CheckEquipWearLv10();
  missions.CheckEquipWearLv15();
  missions.CheckEquipWearLv5();
  missions.CheckEquipWearRankA();
  missions.CheckEquipWearRankB();
  missions.CheckEquipWearRankS();
}

void EquipmentInfoPopup::UnEquip() {
  IEquipment* item = equipmentItem.Get();
  if (!item) return;
  EquipUtilities::UnEquipItem(*item);
  // The callback hears about taking off, with false; EquipItem does not call it.
  if (calback) calback(false);
  EquipmentPanel::Instance()->RefreshEquipmentContent();
  UpdateEquipmentPanel();
  Close();
  if (PlayerCostume* costume = EquipmentPanel::Instance()->GetPlayerCostume()) costume->SetCostume();
}

// Stops the animations that TweeningUpgrade runs on the window and the rank image. It can leave
// them partway, so the caller restores the scale.
void EquipmentInfoPopup::StopOwnTweens() {
  if (engine::GameObject* w = window.Get()) engine::Tween::KillTweensOf(w->transform());
  if (engine::Image* rank = imgCurrentItemRank.Get()) engine::Tween::KillTweensOf(rank->transform());
}

// Checks coins first, then books, and sends the player to the shop with the missing amount: 300
// coins against a cost of 500 asks for 200. When both are short, the coin shortage is the one
// reported. Nothing is spent before both checks pass.
void EquipmentInfoPopup::Upgrade() {
  IEquipment* item = equipmentItem.Get();
  if (!item) return;
  const int index = equipmentItemIndex;
  home_ui::Click("upgrade_item");
  const int gold = DataManager::Instance()->Coin.GetValue();
  const int cost = EquipUpgradeUtilities::GetCostRequire(*item, index);
  if (gold < cost) {
    EquipmentScreenLinks::directDailyShop(EquipmentScreenLinks::kShortCoin, cost - gold, true, -1);
    return;
  }
  const int owned = item->BookDesign();
  const int needed = EquipUpgradeUtilities::GetBookRequire(*item, index);
  if (owned < needed) {
    EquipmentScreenLinks::directDailyShop(EquipmentScreenLinks::kShortEquipment, needed - owned, true,
                                          static_cast<int>(item->IType));
    return;
  }
  // The popup's own animations only: other screens' tweens (the top bar's counters, a popup
  // sliding in) are not this popup's to stop.
  StopOwnTweens();
  // A tween killed halfway would leave the image enlarged, and the next pop would start from that
  // size.
  if (engine::Image* rank = imgCurrentItemRank.Get()) rank->transform().SetLocalScale({1, 1, 1});
  if (GradeSkillsContent* grades = gradeContent.Get()) grades->ResetTweenGradeSkills();
  // The success callback refilters the inventory list, so the scroll position is saved before the
  // level-up starts.
  EquipmentScrollerController::Instance()->TempSaveScrollerPosition();
  // The callback captures the popup itself and not the item, so the popup must still exist when
  // the result arrives. A failed level-up changes nothing here.
  EquipUpgradeUtilities::LevelUpItem(*item, index, [this](bool ok) {
    if (!ok) return;
    TweeningUpgrade();
    GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Daily, DAILY_NAME::EnhanceEquipment, 1);
    if (TopUI::HasInstance()) TopUI::Instance()->UpdateCoin();
    UpdateEquipmentPanel();
    // UpdateEquipmentPanel has just shown the upgrade hand again through Setup, so the switch to
    // the equip button must come after it.
    if (InFirstTutorial()) {
      home_ui::Show(handAnimTutorUpgrade, false);
      home_ui::Show(handAnimTutor, true);
      SetTutorialOrders(kTutorialLift, kTutorialRest);
    }
    // An upgrade raises the level but not the rank, so the rank missions checked in EquipItem are
    // left out.
    BeginnerMissionHelper& missions = GlobalConfig::Instance()->beginnerMission.helper;
    missions.CheckEquipWearFull();
    missions.CheckEquipWearLv10();
    missions.CheckEquipWearLv15();
    missions.CheckEquipWearLv5();
  });
}

// Plays the upgrade effect in three steps: the rank image grows to 1.3 and snaps back to 1, then
// the window shake and the grade pop run side by side, then the window shakes once more. Without a
// rank image the whole effect is skipped.
void EquipmentInfoPopup::TweeningUpgrade() {
  engine::Image* rank = imgCurrentItemRank.Get();
  if (!rank) return;
  CommonTweener::TweenScaleTo(rank->transform(), 1.3f, [this] {
    if (engine::Image* r = imgCurrentItemRank.Get()) r->transform().SetLocalScale({1, 1, 1});
    // The second shake follows once the first and the grade pop have both ended.
    auto pending = std::make_shared<int>(2);
    // Both animations get their own copy of this function, so the counter is shared through a
    // pointer; a plain captured number would be counted down separately in each copy.
    auto oneDone = [this, pending] {
      if (--*pending == 0)
        if (engine::GameObject* w = window.Get()) CommonTweener::TweenShakePosition(w->transform(), {});
    };
    // A missing window or grade list reports itself done at once. Otherwise the counter would stop
    // at 1 and the last step would never run.
    if (engine::GameObject* w = window.Get()) CommonTweener::TweenShakePosition(w->transform(), oneDone);
    else oneDone();
    if (GradeSkillsContent* grades = gradeContent.Get()) grades->TweenGradeSkillUIs(oneDone);
    else oneDone();
  }, 0.5f);
}

// Opens the merge popup with this copy as its main item, tells the inventory list about it and
// closes this popup. If there is no merge popup, nothing happens and this one stays open.
void EquipmentInfoPopup::OnButtonMergeClicked() {
  IEquipment* item = equipmentItem.Get();
  MergeItemPopup* merge = MergeItemPopup::Instance();
  if (!item || !merge) return;
  merge->Show();
  merge->AddMainItemImmediately(*item, equipmentItemIndex);
  EquipmentScrollerController::Instance()->InvokeUpdateAfterMergeItem(*item, equipmentItemIndex);
  Close();
}

void EquipmentInfoPopup::OnButtonCloseClicked() { Close(); }

void EquipmentInfoPopup::ShowSellItemPopup() {
  IEquipment* item = equipmentItem.Get();
  SellItemUI* sell = sellItemUI.Get();
  if (!item || !sell) return;
  home_ui::Click("open_sell_popup");
  // After a sale the list is rebuilt from new data before the filter is applied.
  // UpdateEquipmentPanel is not used here, because it would redraw this popup for a copy that has
  // just been sold.
  sell->SetupItem(*item, equipmentItemIndex, [this](bool sold) {
    if (!sold) return;
    if (TopUI::HasInstance()) TopUI::Instance()->UpdateCoin();
    EquipmentScrollerController::Instance()->SetUpNewData();
    RefilterInventory();
    Close();
  });
}

// Applies the player's current choice again, so a refresh does not drop the filter. The clicked id
// is cast directly, so the panel's ids must match the numbers of InventorySortFilter.
void EquipmentInfoPopup::RefilterInventory() {
  const EquipmentPanel* panel = EquipmentPanel::Instance();
  const InventorySortFilter filter = panel->isInFilter ? static_cast<InventorySortFilter>(panel->idClicked) : InventorySortFilter::Default;
  EquipmentScrollerController::Instance()->FilterInventoryData(filter, false);
}

// The common refresh after equipping, taking off or upgrading. It redraws this popup as well, so
// callers that close it do so afterwards.
void EquipmentInfoPopup::UpdateEquipmentPanel() {
  RefilterInventory();
  Setup(true);
  HomeLinks::checkNotiEquipment();
}

ENGINE_REGISTER_COMPONENT(EquipmentInfoPopup)
