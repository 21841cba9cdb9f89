// The merge screen's kind filter: a button that opens a drop-down of the seven choices (all, or
// one kind) and shows the chosen kind. Choosing empties the merge screen and lists that kind.
#pragma once

#include <string>
#include <vector>

#include "equipment/screens/MergeEquipScrollerController.h"
#include "equipment/screens/MergeFilterElement.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Belongs to the screen whose slots it resets: the choices call back into SetMergeFilter, and the
// sprites below are handed to them by SetFilterElementsVisual.
class MergeFilter : public engine::Component {
 public:
  using Filter = MergeEquipScrollerController::MergeFilter;

  // Written by SetMergeFilter but not by SetFilterElementsVisual, so repainting alone does not
  // change it. It is not among the described fields.
  Filter currentFilter = Filter::All;
  std::vector<engine::Ref<MergeFilterElement>> filterElements;
  engine::Ref<engine::GameObject> filterList;
  engine::Ref<engine::Button> selfButton;
  // Icon and text take turns: the text stands for All, the icon for a single kind.
  engine::Ref<engine::Image> visualIcon;
  engine::Ref<engine::Text> visualText;
  // Defaults that a described value can replace; SetVisualIcon picks among them by kind.
  std::string gun = "filter_gun", helmet = "filter_helmet", glove = "filter_glove", armour = "filter_armour",
              belt = "filter_belt", shoe = "filter_shoe";
  // In order: the chosen element, an unchosen kind, and All when it is not chosen.
  std::string active = "filter_active", deactive = "filter_deactive", filterAllDeactive = "filter_all_deactive";

  void OnCreated() override;
  void OnSelfButtonClicked();
  void SetMergeFilter(Filter filter);
  void SetFilterElementsVisual(Filter filter);
  void SetVisualIcon(Filter filter);

  static void Describe(engine::Fields<MergeFilter>& f) {
    f("filterElements", &MergeFilter::filterElements)("filterList", &MergeFilter::filterList)(
        "selfButton", &MergeFilter::selfButton)("visualIcon", &MergeFilter::visualIcon)("visualText", &MergeFilter::visualText)(
        "gun", &MergeFilter::gun)("helmet", &MergeFilter::helmet)("glove", &MergeFilter::glove)("armour", &MergeFilter::armour)(
        "belt", &MergeFilter::belt)("shoe", &MergeFilter::shoe)("active", &MergeFilter::active)(
        "deactive", &MergeFilter::deactive)("filterAllDeactive", &MergeFilter::filterAllDeactive);
  }
};
