// Opened wherever a payment falls short of gold, cash or design books: it says what is missing
// and takes the player to the shop section where more can be had, closing what stands in the way.
#pragma once

#include <string>

#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

enum class Type_Direct { Coin = 0, Cash = 1, Equipment = 2 };

class DirectDailyShopPopup : public PopupUI<DirectDailyShopPopup> {
 public:
  engine::Ref<engine::Button> buttonClose, buttonGoNow;
  engine::Ref<engine::GameObject> coinObj, cashObj;
  engine::Ref<engine::Image> imgEquipment;
  engine::Ref<engine::Text> txtTitle, txtDescription, txtDescriptionSub;
  Type_Direct type = Type_Direct::Coin;
  int val = 0;
  bool isInEquipInfoPopup = false;
  int equipmentType = -1;

  // Opens the popup and sets it up; false (with a small message instead) where it cannot open.
  static bool Open(Type_Direct type, int missing, int equipmentType = -1);

  void OnCreated() override;
  void SetupUI(Type_Direct type, int val, bool isInEquipInfoPopup, int equipmentType);
  void OnClickGoNowBtn();

  static std::string Title(Type_Direct type);
  static std::string Description(Type_Direct type, int val);
  static std::string DescriptionSub(Type_Direct type);

  static void Describe(engine::Fields<DirectDailyShopPopup>& f);
};
