/*
 * Keeps the drop-down, the button's face and the candidate list in step with the chosen kind. A
 * tapped element calls SetMergeFilter, which empties the merge slots, repaints the choices and
 * rebuilds the list. SetFilterElementsVisual on its own changes only the looks and leaves
 * currentFilter and the list as they are.
 */
#include "equipment/screens/MergeFilter.h"

#include "equipment/screens/ItemLook.h"
#include "equipment/screens/MergeItemPopup.h"
#include "home/HomeUi.h"

void MergeFilter::OnCreated() {
  if (selfButton) selfButton->onClick.Connect(this, [this] { OnSelfButtonClicked(); });
  home_ui::Show(visualText, true);
  home_ui::Show(visualIcon, false);
  for (const auto& element : filterElements)
    if (element) element->SetBG(element->GetFilter() == Filter::All ? active : deactive, element->GetFilter() == Filter::All);
}

void MergeFilter::OnSelfButtonClicked() {
  if (engine::GameObject* list = filterList.Get()) list->SetActive(!list->activeSelf());
}

void MergeFilter::SetMergeFilter(Filter filter) {
  // The slots are emptied before the list changes, so a main copy does not stay chosen beside a
  // list no longer narrowed to it.
  if (MergeItemPopup::HasInstance()) MergeItemPopup::Instance()->ResetPopup();
  currentFilter = filter;
  SetFilterElementsVisual(filter);
  MergeEquipScrollerController* list = MergeEquipScrollerController::Instance();
  list->Setup(filter);
  list->LoadData();
}

void MergeFilter::SetFilterElementsVisual(Filter filter) {
  for (const auto& element : filterElements) {
    if (!element) continue;
    const bool chosen = element->GetFilter() == filter;
    // All has an unchosen sprite of its own; the six kinds share one.
    if (chosen) element->SetBG(active, true);
    else element->SetBG(element->GetFilter() == Filter::All ? filterAllDeactive : deactive, false);
  }
  // Making a choice also closes the drop-down.
  home_ui::Show(filterList, false);
  SetVisualIcon(filter);
}

void MergeFilter::SetVisualIcon(Filter filter) {
  // Must be handled before KindOf, which would turn All into GUN and show the gun icon.
  if (filter == Filter::All) {
    home_ui::Show(visualText, true);
    home_ui::Show(visualIcon, false);
    return;
  }
  home_ui::Show(visualText, false);
  engine::Image* icon = visualIcon.Get();
  if (!icon) return;
  icon->gameObject().SetActive(true);
  const IEquipment_TYPE kind = MergeEquipScrollerController::KindOf(filter);
  switch (kind) {
    case IEquipment_TYPE::GUN: icon->sprite = gun; break;
    case IEquipment_TYPE::ARMOR: icon->sprite = armour; break;
    case IEquipment_TYPE::HELMET: icon->sprite = helmet; break;
    case IEquipment_TYPE::BELT: icon->sprite = belt; break;
    case IEquipment_TYPE::GLOVE: icon->sprite = glove; break;
    case IEquipment_TYPE::SHOE: icon->sprite = shoe; break;
  }
  // Without art the picture alone would not say which kind it is.
  if (auto* label = icon->gameObject().GetComponentInChildren<engine::Text>()) label->SetText(ItemLook::KindName(kind));
}

ENGINE_REGISTER_COMPONENT(MergeFilter)
