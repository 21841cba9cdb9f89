// One button of the home tab bar: its selected and idle looks and the tab page it shows. The bar
// gives it its identity and its tap handler when the bar is created.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

// Even values are the tabs as code opens them; the odd value after each is the same tab's button
// that the player taps (it carries the challenge lock and the tutorial steps). An identity is also
// the index of its button in the bar's list of ten.
enum class BottomButtonCustomIdentity {
  Shop = 0,
  InactiveShop = 1,
  Equipment = 2,
  InactiveEquipment = 3,
  Home = 4,
  InactiveHome = 5,
  Challenge = 6,
  InactiveChallenge = 7,
  Evo = 8,
  InactiveEvo = 9
};

class BottomButtonCustom : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> objSelect;
  engine::Ref<engine::GameObject> objDeSelect;
  engine::Ref<engine::GameObject> objPanel;
  BottomButtonCustomIdentity botBtnIdentity = BottomButtonCustomIdentity::Shop;
  std::function<void(BottomButtonCustomIdentity)> EvtButtonClicked;

  void OnFirstFrame() override;
  void OnButtonClicked();
  void SetActiveButton(bool isActive);

  static void Describe(engine::Fields<BottomButtonCustom>& f) {
    f("button", &BottomButtonCustom::button)("objSelect", &BottomButtonCustom::objSelect)(
        "objDeSelect", &BottomButtonCustom::objDeSelect)("objPanel", &BottomButtonCustom::objPanel);
  }
};
