// An on/off control: a tap flips it, its `graphic` (the check mark) is shown while on, and
// onValueChanged tells listeners the new state.
#pragma once

#include "platform/engine/Signal.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool isOn = true;
  Ref<GameObject> graphic;
  Signal<bool> onValueChanged;

  static void Describe(Fields<Toggle>& f) {
    Selectable::Describe(f);
    f("isOn", &Toggle::isOn)("graphic", &Toggle::graphic);
  }

  void SetIsOn(bool on);
  // Changes the state and the check mark without telling the listeners (screens refreshing).
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& data) override;
  void OnFirstFrame() override;

 private:
  void ShowGraphic();
};

}  // namespace engine
