// One day tab of the beginner missions popup: locked until its mission day, a red dot while an
// earlier day still holds a finished, unclaimed quest.
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class BeginnerDaySectionElement : public engine::Component {
 public:
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::GameObject> locker;
  engine::Ref<engine::GameObject> noti;
  int day = 0;
  bool locked = false;
  // The looks of the tab button (without art the colour tells them apart).
  engine::Color selectedColor = engine::Color::FromBytes(255, 196, 61, 255);
  engine::Color deselectedColor = engine::Color::FromBytes(72, 84, 112, 255);

  void OnCreated() override;
  void Setup(int dayIndex);
  void OnSelected();
  void OnDeseletected();
  void OnBtnClicked();

  static void Describe(engine::Fields<BeginnerDaySectionElement>& f) {
    f("btn", &BeginnerDaySectionElement::btn)("text", &BeginnerDaySectionElement::text)(
        "locker", &BeginnerDaySectionElement::locker)("noti", &BeginnerDaySectionElement::noti)(
        "selectedColor", &BeginnerDaySectionElement::selectedColor)(
        "deselectedColor", &BeginnerDaySectionElement::deselectedColor);
  }
};
