/*
 * Passes a tap on one filter choice to the owning MergeFilter and paints the choice's button when
 * that owner asks for it.
 */
#include "equipment/screens/MergeFilterElement.h"

#include "equipment/screens/ItemLook.h"
#include "equipment/screens/MergeFilter.h"

void MergeFilterElement::Describe(engine::Fields<MergeFilterElement>& f) {
  f("filter", &MergeFilterElement::filter)("mergeFilter", &MergeFilterElement::mergeFilter)(
      "selfButton", &MergeFilterElement::selfButton);
}

void MergeFilterElement::OnCreated() {
  if (selfButton)
    selfButton->onClick.Connect(this, [this] {
      // The owner is looked up at the time of the tap; without one the tap does nothing.
      if (MergeFilter* owner = mergeFilter.Get()) owner->SetMergeFilter(filter);
    });
}

void MergeFilterElement::SetBG(const std::string& sprite, bool pressed) {
  if (selfButton) ItemLook::SetPressedLook(&selfButton->gameObject(), sprite, pressed);
}

ENGINE_REGISTER_COMPONENT(MergeFilterElement)
