// A small popup that shows one copy: rank background, picture and level. It closes by itself
// (its template's auto-close); its button only clicks.
#pragma once

#include "equipment/screens/DefinitionRef.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class NewItemPopup : public PopupUI<NewItemPopup> {
 public:
  DefinitionRef equipmentItem;
  int index = -1;
  int listID = 0;  // not read
  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Button> btnClose;

  void OnCreated() override;
  void SetItem(IEquipment& item, int _index);
  void SetUpContent();
  void OnBtnClick();

  static void Describe(engine::Fields<NewItemPopup>& f) {
    PopupUI::Describe(f);
    f("imgBg", &NewItemPopup::imgBg)("imgIcon", &NewItemPopup::imgIcon)("txtLevel", &NewItemPopup::txtLevel)(
        "btnClose", &NewItemPopup::btnClose);
  }
};
