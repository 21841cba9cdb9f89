/*
 * Shows the worn equipment, the stat totals and the filter buttons in the list's header row.
 * SetData refreshes it all from the managers and the panel's filter; setting up the gun slot also
 * raises the weapon signal, and each slot asks for new stat count-ups. A count-up runs from the
 * total stored in the user data to the freshly computed one and stores the result when it
 * finishes. The button handlers change the filter state on EquipmentPanel first and then reload
 * the list, which binds this view again.
 */
#include "equipment/screens/EquipmentPopup.h"

#include "battle/heroine/PlayerCostume.h"
#include "data/CharacterQuirkConfig.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "equipment/EquipmentManager.h"
#include "equipment/screens/EquipmentPanel.h"
#include "equipment/screens/EquipmentScrollerController.h"
#include "equipment/screens/MergeEquipScrollerController.h"
#include "equipment/screens/MergeItemPopup.h"
#include "equipment/screens/ItemLook.h"
#include "home/CurrencyAnim.h"
#include "home/HomeUi.h"

void EquipmentPopup::Describe(engine::Fields<EquipmentPopup>& f) {
  EquipmentEnhancedCellRowViewBase::Describe(f);
  f("characterIcons", &EquipmentPopup::characterIcons)("characterInfo", &EquipmentPopup::characterInfo)(
      "HelmetSlot", &EquipmentPopup::HelmetSlot)("GloveSlot", &EquipmentPopup::GloveSlot)("BeltSlot", &EquipmentPopup::BeltSlot)(
      "GunSlot", &EquipmentPopup::GunSlot)("ArmorSlot", &EquipmentPopup::ArmorSlot)("ShoeSlot", &EquipmentPopup::ShoeSlot)(
      "playerAtk", &EquipmentPopup::playerAtk)("playerHp", &EquipmentPopup::playerHp)("filterText", &EquipmentPopup::filterText)(
      "btnAll", &EquipmentPopup::btnAll)("btnFilter", &EquipmentPopup::btnFilter)("btnBook", &EquipmentPopup::btnBook)(
      "btnMerge", &EquipmentPopup::btnMerge)("filterIcon", &EquipmentPopup::filterIcon)(
      "filterActive", &EquipmentPopup::filterActive)("filterDeactive", &EquipmentPopup::filterDeactive)(
      "mergeNoti", &EquipmentPopup::mergeNoti)("modelView", &EquipmentPopup::modelView);
}

void EquipmentPopup::OnCreated() {
  if (btnAll) btnAll->onClick.Connect(this, [this] { OnBtnAllClicked(); });
  if (btnFilter) btnFilter->onClick.Connect(this, [this] { OnBtnFilterClicked(); });
  if (btnBook) btnBook->onClick.Connect(this, [this] { OnBtnBookClicked(); });
  if (btnMerge) btnMerge->onClick.Connect(this, [this] { OnBtnMergeClicked(); });
  SetUpCharacterIcons();
}

// The list binds a view before it shows it; count-ups asked for then start once it is shown.
void EquipmentPopup::OnActivated() {
  PlaceModel(true);
  if (statsPending_) UpdatePlayerStats();
}

void EquipmentPopup::OnDeactivated() { PlaceModel(false); }

void EquipmentPopup::LateTick() { PlaceModel(true); }

// The preview lives on the tab, over the list; it follows the header's model view like a picture
// of the model would, and goes with the header when the header scrolls out.
void EquipmentPopup::PlaceModel(bool shown) {
  if (!EquipmentPanel::HasInstance()) return;
  EquipmentPanel* panel = EquipmentPanel::Instance();
  PlayerCostume* costume = panel->GetPlayerCostume();
  engine::GameObject* model = costume ? &costume->gameObject() : nullptr;
  engine::GameObject* frame = modelView.Get();
  // Only the header view the panel points at may move or hide the model, so another view of this
  // class being switched off cannot take it away from the current one.
  if (!model || !frame || panel->equipmentPopup.Get() != this) return;
  const bool show = shown && frame->activeInHierarchy();
  // LateTick comes through here repeatedly, so the active state is touched only when it really
  // changes.
  if (model->activeSelf() != show) model->SetActive(show);
  if (show) model->transform().SetLocalPosition(CurrencyAnim::LocalPositionAt(*model, CurrencyAnim::ScreenCentre(*frame)));
}

void EquipmentPopup::SetData(std::shared_ptr<EquipmentRowDataBase> _data, int _dataIndex) {
  EquipmentEnhancedCellRowViewBase::SetData(std::move(_data), _dataIndex);
  SetFilterButtons(EquipmentPanel::Instance()->filter);
  // Null stands for all six slots, so this also raises the weapon signal and asks for the stat
  // count-ups.
  SetupEquipmentSlot(nullptr);
  home_ui::Show(mergeNoti, MergeEquipScrollerController::Instance()->CheckRunTimeHasItemToMerge());
  TurnOffAllSmallPopupsInCharacterIcon();
}

void EquipmentPopup::SetUpCharacterIcons() {
  for (size_t i = 0; i < characterIcons.size(); ++i)
    if (ChangeCharacterIcon* icon = characterIcons[i].Get()) icon->Setup(static_cast<int>(i));
  CharacterQuirkConfig* characters = GlobalConfig::Instance()->charactersQuirk.Get();
  const UserData* user = DataManager::Instance()->userData.Get();
  if (!characters || !user) return;
  home_ui::SetText(characterInfo, characters->scriptable.SpecialAbilityText(user->CharacterIDSelectedEnum()));
}

void EquipmentPopup::SetupEquipmentSlot(const IEquipment* _equipment) {
  EquipmentManager* m = EquipmentManager::Instance();
  struct Slot {
    std::vector<IEquipment>* list;
    ItemSlotUI* view;
  };
  const Slot slots[] = {{&m->guns, GunSlot.Get()},     {&m->gloves, GloveSlot.Get()}, {&m->helmets, HelmetSlot.Get()},
                        {&m->amors, ArmorSlot.Get()}, {&m->belts, BeltSlot.Get()},   {&m->shoes, ShoeSlot.Get()}};
  for (const Slot& s : slots) {
    // With an equipment given, only the slot of its kind is refreshed. The kind is read from the
    // first definition in each list, so an empty list cannot match and is passed over.
    if (_equipment && (s.list->empty() || s.list->front().IType != _equipment->IType)) continue;
    SetupEquipedItemSlot(*s.list, s.view);
  }
}

void EquipmentPopup::SetupEquipedItemSlot(std::vector<IEquipment>& _listItems, ItemSlotUI* _itemSlotUI) {
  if (_listItems.empty()) return;
  const IEquipment_TYPE kind = _listItems.front().IType;
  int index = -1;
  // A stored id or index that names no live copy counts as nothing worn.
  IEquipment* worn = EquipmentManager::Instance()->GetEquippedItem(kind, &index);
  if (worn) {
    if (_itemSlotUI) _itemSlotUI->SetUp(*worn, index, -1);
  } else if (_itemSlotUI) {
    // With nothing worn, the first definition stands in for the kind, and copy index -1 marks the
    // slot as having no copy.
    _itemSlotUI->SetUp(_listItems.front(), -1, -1);
  }
  if (kind == IEquipment_TYPE::GUN) {
    // The signal is raised for an empty gun slot too, since -1 is what makes the panel hide its
    // weapon models.
    weaponEquip = worn ? worn->id : -1;
    OnEquipWeapon.Raise(weaponEquip);
  }
  UpdatePlayerStats();
}

void EquipmentPopup::UpdatePlayerStats() {
  // While the header is inactive the request is only noted. Several requests fold into this one
  // flag, and OnActivated then runs a single update with the totals of that moment.
  if (!gameObject().activeInHierarchy()) {
    statsPending_ = true;
    return;
  }
  statsPending_ = false;
  UserData* user = DataManager::Instance()->userData.Get();
  if (!user) return;
  EquipmentManager* m = EquipmentManager::Instance();
  // The stored attack is the starting number and is overwritten only by the callback at the end.
  // Until then PlayerATK still returns the old total. The callback computes the total again
  // instead of keeping `endValue`, so a change made during the count-up is stored as well. Health
  // below works the same way.
  StartRoutine(IAnimChangeNumber(playerAtk, user->PlayerATK(), static_cast<int>(m->TotalAttackByEquipment()), kCountUpTime, [] {
    if (UserData* u = DataManager::Instance()->userData.Get())
      u->SetPlayerATK(static_cast<int>(EquipmentManager::Instance()->TotalAttackByEquipment()));
  }));
  StartRoutine(IAnimChangeNumber(playerHp, user->PlayerHP(), static_cast<int>(m->TotalHPByEquipment()), kCountUpTime, [] {
    if (UserData* u = DataManager::Instance()->userData.Get())
      u->SetPlayerHP(static_cast<int>(EquipmentManager::Instance()->TotalHPByEquipment()));
  }));
}

engine::Routine EquipmentPopup::IAnimChangeNumber(engine::Ref<engine::Text> textNumber, int startValue, int endValue, float time,
                                                  std::function<void()> callback) {
  co_await engine::EndOfFrame{};
  // Progress runs from 0 to 1 over `time` seconds. With 0.75 the rate is about 1.33 per second, so
  // after 0.1 seconds a count from 100 to 200 shows 113. A time of zero or less gets a huge rate
  // instead of a division by zero and ends on the first step in which time advances.
  const float rate = time > 0 ? 1.0f / time : 1e9f;
  float progress = 0;
  while (progress < 1) {
    progress += engine::Time::deltaTime() * rate;
    if (engine::Text* t = textNumber.Get()) {
      // The last step can carry progress past 1; the clamp makes the count stop at `endValue`
      // instead of running beyond it.
      const float p = std::clamp(progress, 0.0f, 1.0f);
      t->SetText(std::to_string(static_cast<int>(startValue + (endValue - startValue) * p)));
      // Equal values keep the plain look; otherwise the number is enlarged, green for a rise and
      // red for a fall.
      if (startValue != endValue) {
        t->color = endValue > startValue ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
        t->transform().SetLocalScale({1.2f, 1.2f, 1});
      }
    }
    // This wait also follows the final step, so the end value is up for a frame in its colour
    // before the look is reset below.
    co_await engine::NextFrame{};
  }
  if (engine::Text* t = textNumber.Get()) {
    t->color = engine::Color::White();
    t->transform().SetLocalScale({1, 1, 1});
  }
  // Called even when the text has gone in the meantime, so the new total is stored whether or not
  // it could be shown.
  if (callback) callback();
}

void EquipmentPopup::TurnOffAllSmallPopupsInCharacterIcon() {
  for (const auto& icon : characterIcons)
    if (icon) icon->OnPopupButtonClicked();
}

void EquipmentPopup::SetFilterButtons(InventorySortFilter filter) {
  const EquipmentPanel* panel = EquipmentPanel::Instance();
  auto look = [panel](const engine::Ref<engine::Button>& b, bool pressed) {
    if (b) ItemLook::SetPressedLook(&b->gameObject(), pressed ? panel->btnActive : panel->btnDeactive, pressed);
  };
  const char* label = nullptr;
  switch (filter) {
    case InventorySortFilter::HideBook: label = EquipmentPanel::storage; break;
    case InventorySortFilter::Level: label = EquipmentPanel::level; break;
    case InventorySortFilter::Rank: label = EquipmentPanel::rank; break;
    case InventorySortFilter::ShowBookOnly:
    case InventorySortFilter::Default: label = EquipmentPanel::storage; break;
  }
  // A value outside the enum matches no case and leaves the buttons and label as they were.
  if (!label) return;
  // The three steps of the cycle share one button, so any of them presses it; the label tells them
  // apart.
  const bool cycling = filter == InventorySortFilter::HideBook || filter == InventorySortFilter::Level ||
                       filter == InventorySortFilter::Rank;
  look(btnAll, filter == InventorySortFilter::Default);
  look(btnBook, filter == InventorySortFilter::ShowBookOnly);
  look(btnFilter, cycling);
  home_ui::SetText(filterText, label);
}

void EquipmentPopup::OnBtnAllClicked() {
  EquipmentPanel* panel = EquipmentPanel::Instance();
  if (engine::Image* icon = filterIcon.Get()) icon->sprite = filterDeactive;
  // Leaving the cycle here makes the next tap on the filter button start again at its first step.
  panel->isInFilter = false;
  home_ui::Click();
  // The reload is skipped when everything is already listed. `filter` alone cannot tell, because
  // ShowOnlyTypeOfEquip leaves it at Default while one kind is shown, so the flag is checked too.
  if (panel->filter != InventorySortFilter::Default || panel->isInSelectingEquipFilter) {
    panel->isInSelectingEquipFilter = false;
    panel->filter = InventorySortFilter::Default;
    EquipmentScrollerController::Instance()->FilterInventoryData(InventorySortFilter::Default, false);
  }
}

void EquipmentPopup::OnBtnFilterClicked() {
  EquipmentPanel* panel = EquipmentPanel::Instance();
  home_ui::Click();
  if (engine::Image* icon = filterIcon.Get()) icon->sprite = filterActive;
  if (panel->isInFilter) {
    // Steps 0, 1, 2 and back to 0. The cast below relies on HideBook, Level and Rank having
    // exactly these enum values, so renumbering the enum would break the cycle.
    panel->idClicked = panel->idClicked + 1 == 3 ? 0 : panel->idClicked + 1;
  } else {
    panel->isInFilter = true;
    // The first tap after All, Book or Merge enters the cycle at HideBook, whatever step it was on
    // before.
    panel->idClicked = 0;
  }
  panel->filter = static_cast<InventorySortFilter>(panel->idClicked);
  EquipmentScrollerController::Instance()->FilterInventoryData(panel->filter, false);
}

void EquipmentPopup::OnBtnBookClicked() {
  EquipmentPanel* panel = EquipmentPanel::Instance();
  if (engine::Image* icon = filterIcon.Get()) icon->sprite = filterDeactive;
  panel->isInFilter = false;
  home_ui::Click();
  // Set before the reload, so that the header finds the new filter when it is bound and presses
  // the Book button.
  panel->filter = InventorySortFilter::ShowBookOnly;
  EquipmentScrollerController::Instance()->FilterInventoryData(InventorySortFilter::ShowBookOnly, false);
}

void EquipmentPopup::OnBtnMergeClicked() {
  EquipmentPanel* panel = EquipmentPanel::Instance();
  // Only the cycle ends here; `filter` keeps its value, so a header bound later still shows the
  // last choice.
  panel->isInFilter = false;
  home_ui::Click("popup_merge");
  if (MergeItemPopup* merge = MergeItemPopup::Instance()) merge->Show();
  panel->isInMergeState = true;
}

ENGINE_REGISTER_COMPONENT(EquipmentPopup)
